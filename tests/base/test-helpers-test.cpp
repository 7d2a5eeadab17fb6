#include "base/paths.h"
#include "base/scope.h"
#include "support/run-tests.h"

#include <gtest/gtest.h>

namespace koralu::test {
namespace {

// These two run in this order: a PDF that one test exports must not stand in the way of another's.
TEST(TestHelpers, ADocumentThatOneTestLeaves) {
    ASSERT_TRUE(util_set_file_contents(util_user_doc_filename("page.pdf"), "%PDF"));
}
TEST(TestHelpers, IsGoneForTheNext) {
    EXPECT_TRUE(list_folder(util_user_doc_filename()).empty());
}

// Run only by the test below.
TEST(TestHelpers, DISABLED_LeavesAWarning) {
    g_warning("Could not do what was asked");
}

TEST(TestHelpers, AWarningThatATestDoesNotTakeFailsIt) {
    const std::string command = take_string(g_file_read_link("/proc/self/exe", nullptr)) +
                                " --gtest_also_run_disabled_tests --gtest_filter=TestHelpers.DISABLED_LeavesAWarning";
    char* output = nullptr;
    int status = 0;
    ASSERT_TRUE(g_spawn_command_line_sync(command.c_str(), &output, nullptr, &status, nullptr));
    const std::string printed = take_string(output);
    EXPECT_FALSE(g_spawn_check_wait_status(status, nullptr));
    EXPECT_NE(printed.find("Unexpected warning: Could not do what was asked"), std::string::npos) << printed;
    EXPECT_NE(printed.find("[  FAILED  ] TestHelpers.DISABLED_LeavesAWarning"), std::string::npos) << printed;
}

} // namespace
} // namespace koralu::test
