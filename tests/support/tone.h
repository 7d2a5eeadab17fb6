// A sound file for tests to play.
#pragma once

#include "base/timer.h"
#include "support/run-tests.h"

#include <gtest/gtest.h>

#include <cmath>

namespace koralu::test {

// In the scratch folder, and in the Sun format, whose header is the shortest.
inline Path tone(Duration length) {
    std::string bytes(".snd\0\0\0\x18\xff\xff\xff\xff\0\0\0\3\0\0\x1f\x40\0\0\0\1", 24);
    for (int sample = 0; sample < length.count() * 8; ++sample)
        bytes += {static_cast<char>(64 * std::sin(sample / 3.0)), 0};
    const Path file = scratch("tone " + std::to_string(length.count()) + " ñ.au");
    EXPECT_TRUE(util_set_file_contents(file, bytes));
    return file;
}

} // namespace koralu::test
