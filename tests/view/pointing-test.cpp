/*
 * Checks which cells a mouse and an eye tracker activate, and when. Both fixtures derive from
 * AccessRig, where play puts up a page with a letter for each cell and chosen gathers the letters
 * of the cells that were activated. Mouse events go straight into access.mouse, while gaze points
 * travel from the fake manager through the frame signal to look_at. Time passes only through
 * clock, so dwell and debounce times are exact.
 */
#include "support/fake-gaze-manager.h"
#include "view/access-rig.h"

#include <gtest/gtest.h>

namespace koralu::test {
namespace {

struct Mouse : testing::Test, AccessRig {
    void click(int row, int col) {
        access.mouse.press(centre(row, col), 1);
        access.mouse.release();
    }
};

TEST_F(Mouse, ActivatesOnlyLiveCellsAndNeedsNoMotionFirst) {
    play({"abc."});
    cell(0, 1).sensitive = false;
    cell(0, 2).commands = Cell::Commands{};
    // Only a is live here: b is insensitive, c has no commands and the dot is an empty place.
    for (const int col : {0, 1, 2, 3})
        click(0, col);
    preferences.access_disable_while_speaking = speaking = true;
    click(0, 0);
    EXPECT_EQ(chosen, "a");
}

TEST_F(Mouse, DebounceRefusesTheSameCellOrAnyForItsTime) {
    using enum PreferencesDebounce;
    play({"ab"});
    for (const auto& [debounce, accepted] : {std::pair(NO, "aabbb"), {SAME_CELL, "abb"}, {ANY_CELL, "ab"}}) {
        preferences.access_debounce = debounce;
        // The 5 s let the round before run out. Counted from the first click, the others come at
        // 100, 200, 900 and 1300 ms. SAME_CELL refuses the second a and the b that follows an
        // accepted b by 400 ms; ANY_CELL also refuses the b at 200 ms.
        for (const auto& [col, after] : {std::pair(0, 5000ms), {0, 100ms}, {1, 100ms}, {1, 700ms}, {1, 400ms}}) {
            clock.advance(after);
            click(0, col);
        }
        EXPECT_EQ(std::exchange(chosen, ""), accepted);
    }
}

TEST_F(Mouse, ADwellFiresOnceAndStartsOverAfterAGap) {
    preferences.mouse_activate_on_click = false;
    play({"ab"});
    access.mouse.move(centre(0, 0), false);
    clock.advance(2s);
    // Leaving the cell must discard its 2 s. If they still counted, the 1.5 s that follow would
    // make 3.5 s and complete the dwell of 3 s, instead of leaving it half done.
    access.mouse.move({0, 0}, false);
    access.mouse.move(centre(0, 0), false);
    clock.advance(1500ms);
    access.mouse.move(centre(0, 0), false);
    EXPECT_DOUBLE_EQ(access.hover.dwell_progress(), 0.5);
    clock.advance(900ms);
    EXPECT_EQ(chosen, "");
    clock.advance(1min);
    EXPECT_EQ(chosen, "a");
}

TEST_F(Mouse, OnlyALongDragFromTheTopLeavesPlayMode) {
    bool left = false;
    access.leave_requested.connect([&] { left = true; });
    play({"a"});
    // Nothing sets left back to false, so the one drag that leaves has to come last.
    for (const auto& [from, distance, leaves] : {std::tuple(120., 400, false), {50, 200, false}, {50, 250, true}}) {
        access.mouse.press({500, from}, 1);
        access.mouse.move({500, from + distance}, true);
        access.mouse.release();
        EXPECT_EQ(left, leaves) << from << " " << distance;
    }
}

TEST_F(Mouse, DeletingANoteOffersOnlyTheNotesAndTheWayOut) {
    play({"xmnag"});
    for (const int col : {1, 2}) {
        cell(0, col).text_content = Registry<TextContent>::create("TextContentNotes");
        cell(0, col).commands = Cell::Commands{};
    }
    cell(0, 4).sensitive = false;
    access.targets.page->index_text_contents();
    const auto click_all = [this] {
        for (int col = 0; col < 5; ++col)
            click(0, col);
        return std::exchange(chosen, "");
    };

    access.delete_note.begin(*access.targets.page, cell(0, 0), 1);
    // The notes cells have no commands, so m answers only because of the deletion, and a is shut
    // out by it. Going through edit mode ends it, and the second pass gives the ordinary x and a.
    EXPECT_EQ(click_all(), "xm");
    access.edit_mode = true;
    access.edit_mode = false;
    EXPECT_EQ(click_all(), "xa");
}

struct Gaze : testing::Test, AccessRig {
    Gaze() {
        preferences.access_gaze_enabled = true;
        access.gaze.set_manager(&manager);
        // Frames carry fractions of the screen, which become positions on a page of 1680 by 1000;
        // look divides by the same numbers.
        access.gaze.frame.connect([this](std::optional<Point> point) {
            access.gaze.look_at(point ? std::optional(Point{point->x * 1680, point->y * 1000}) : std::nullopt);
        });
        play({"ab", "cd"});
        manager.start();
    }
    // The manager is a member here and goes before the AccessRig base does, so access has to let
    // go of it first.
    ~Gaze() override { access.gaze.set_manager(nullptr); }

    void look(std::optional<Point> point, Duration time) {
        for (; time > 0ms; time -= 20ms) {
            point ? manager.look_at({point->x / 1680, point->y / 1000}) : manager.look_away();
            clock.advance(20ms);
        }
    }

    FakeGazeManager manager;
};

TEST_F(Gaze, ADwellSurvivesAGlanceAwayButNothingLonger) {
    const struct {
        const char* what;
        std::function<void()> interruption;
        std::string chosen;
    } cases[] = {
        {"a glance", [&] { look(centre(0, 1), 400ms); }, "a"},
        {"a blink", [&] { look({}, 400ms); }, "a"},
        {"a long look", [&] { look(centre(0, 1), 800ms); }, ""},
        {"closed eyes", [&] { look({}, 5s); }, ""},
        {"a calibration",
         [&] {
             access.gaze.pause_gaze = true;
             look(centre(0, 0), 5s);
             access.gaze.pause_gaze = false;
         },
         ""},
        {"a lost tracker",
         [&] {
             manager.stop();
             clock.advance(5s);
             manager.start();
         },
         ""},
    };
    for (const auto& test : cases) {
        look({}, 2s);
        // Neither these 2 s nor the last 700 ms are enough alone, so a is chosen only if the dwell
        // lived through the interruption.
        look(centre(0, 0), 2s);
        test.interruption();
        look(centre(0, 0), 700ms);
        EXPECT_EQ(std::exchange(chosen, ""), test.chosen) << test.what;
    }
}

TEST_F(Gaze, GivesWayToTheMouseForAWhile) {
    access.mouse.move({0, 0}, false);
    look(centre(0, 0), 4s);
    EXPECT_EQ(chosen, "");
    look(centre(0, 0), 1s);
    EXPECT_EQ(chosen, "a");
}

TEST_F(Gaze, APauseOutlivesThePageAndEndsByGazeAlone) {
    access.gaze.user_pause_gaze = true;
    board->style->page_style->keep_aspect_ratio = true;
    play({"x"});
    look(centre(0, 0), 10s);
    const Rect button = access.gaze.resume_area();
    const Point corner{1.0 * button.x + button.width, 1.0 * button.y + button.height};
    // The button has to overlap the page here, or looking at its corner would not show that the
    // button wins over what lies beneath.
    ASSERT_TRUE(access.targets.layout.page.contains(corner));

    look(Point{corner.x - 1, corner.y - 1}, 3900ms);
    EXPECT_TRUE(access.gaze.user_pause_gaze);
    look(Point{corner.x - 1, corner.y - 1}, 200ms);
    // Still empty, so neither the 10 s on x during the pause nor the look that ended it chose
    // anything.
    EXPECT_EQ(chosen, "");
    look(centre(0, 0), 3500ms);
    EXPECT_EQ(chosen, "x");
}

} // namespace
} // namespace koralu::test
