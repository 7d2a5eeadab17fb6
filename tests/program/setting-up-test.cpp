#include "support/program.h"

namespace koralu::test {
namespace {

// Measuring the page in each access mode once turned the device tabs to Gaze, so that a carer setting up the mouse's
// dwell changed the gaze instead.
TEST(SettingUp, PreferencesOpenAccessOnTheMouseInDirectSelection) {
    install(seasoned_settings());
    const Preferences before;
    ASSERT_EQ(before.access_mode(), PreferencesAccessMode::DIRECT);
    ASSERT_TRUE(before.mouse_activate_on_click());

    const Program program({});
    const auto click = [](int x, int y) {
        xdotool(string_printf("getactivewindow mousemove --window %%1 %d %d click 1", x, y));
    };
    ASSERT_TRUE(program.shows_title("New board - Tivane Koralu"));
    click(15, 15);
    run_for(500ms);
    click(84, 442);
    ASSERT_TRUE(program.shows_title("Preferences"));
    click(107, 320);
    run_for(500ms);
    leave_a_shot("preferences-access.png");
    // "Activate cells when hovered", then OK.
    click(320, 354);
    click(662, 660);
    ASSERT_TRUE(program.shows_title("New board - Tivane Koralu"));

    Preferences saved;
    saved.load_from_file(Users().active_user_name());
    EXPECT_FALSE(saved.mouse_activate_on_click());
    EXPECT_EQ(saved.gaze_tracker(), before.gaze_tracker());
    EXPECT_EQ(saved.gaze_hover_delay(), before.gaze_hover_delay());
    EXPECT_EQ(saved.gaze_hover_time(), before.gaze_hover_time());
}

} // namespace
} // namespace koralu::test
