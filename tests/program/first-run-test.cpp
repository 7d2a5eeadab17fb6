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

TEST(FirstRun, MakesWayForANewerVersion) {
    WebService web;
    web.offer_application();
    EXPECT_TRUE(Program({}).ends_well());
    EXPECT_TRUE(run_until([&] { return web.ran("koralu"); }));
}

} // namespace
} // namespace koralu::test
