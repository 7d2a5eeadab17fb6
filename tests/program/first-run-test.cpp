#include "support/program.h"
#include "support/web-service.h"

namespace koralu::test {
namespace {

TEST(FirstRun, CanBeLeftAtOnceAndIsNotRepeated) {
    {
        Program first({});
        ASSERT_TRUE(first.shows_title("Koralu"));
        xdotool("key Escape");
        EXPECT_TRUE(first.shows_windows(2)); // The main window and the welcome.
    }
    EXPECT_TRUE(Program({}).shows_windows(2));
}

TEST(FirstRun, NeedsNoNetwork) {
    ASSERT_TRUE(util_set_file_contents(util_config_filename("service"), "[Service]\nhost=127.0.0.1:1\n"));
    Program first({});
    ASSERT_TRUE(first.shows_title("Koralu"));
    run_for(1s); // Time to read the first slide, in which the check gives up.
    xdotool("key Escape");
    // Not the question whether to stop the installation, which would make two windows as well.
    EXPECT_TRUE(run_until([&] {
        std::string found;
        Glib::spawn_command_line_sync("xdotool search --all --onlyvisible --pid " + first.id() + " --name ' - '",
                                      &found);
        return !found.empty();
    }));
    EXPECT_TRUE(first.shows_windows(2));
}

TEST(FirstRun, MakesWayForANewerVersion) {
    WebService web;
    web.offer_application();
    EXPECT_TRUE(Program({}).ends_well());
    EXPECT_TRUE(run_until([&] { return web.ran("koralu"); }));
}

} // namespace
} // namespace koralu::test
