// What every test program does around its tests.
#pragma once

#include "base/files.h"

#include <functional>
#include <string>
#include <vector>

namespace koralu::test {

// Gives the tests a home and a temporary folder of their own, empties the configuration and documents folders between
// them, and fails a test that causes a GLib critical, or a warning that it does not take. `start` runs once the
// environment is set.
int run_tests(int argc, char** argv, const std::function<void()>& start);

// A name in a folder that is empty at the start of each test.
Path scratch(const Path& name = {});
// A file of tests/, such as "model/fixtures/first.koralu".
Path source_file(const Path& name);
// The messages of the GLib warnings logged since the last call or the start of the test. Those that a test expects.
std::vector<std::string> take_warnings();

} // namespace koralu::test
