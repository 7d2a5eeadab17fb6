/*
 * Drives scanning, single switches and keyboard navigation, first through fixed sequences and then
 * through a random user. Each test sets preferences, puts up a page with play, sends presses and
 * moves the clock by hand. It then compares highlight, which gives the lit letters or "-" for
 * none, and chosen, which gathers what was activated, with "=" for the bar. The random user
 * scrambles pages, preferences and state, settles on one fixed way of switching, and must still be
 * able to reach every live target.
 */
#include "support/virtual-joystick.h"
#include "view/access-rig.h"
#include "view/marks.h"

#include <gtest/gtest.h>

#include <random>

namespace koralu::test {
namespace {

using enum PreferencesScanOrder;
constexpr unsigned NEXT = GDK_KEY_space, SELECT = GDK_KEY_Return;

struct ScanRig : AccessRig {
    // Set before a test calls play, so the page comes up with scanning already on.
    ScanRig() { preferences.access_mode = PreferencesAccessMode::SCANNING; }
};

struct Scanning : testing::Test, ScanRig {};

TEST(ScanOrder, VisitsEveryStopOnceInEachPass) {
    const struct {
        PreferencesScanOrder order;
        bool forwards;
        std::string presses; // Next or select.
        std::string highlights;
        std::string chosen;
    } cases[] = {
        {CELLS, true, "nnnnnnn", "a b c d = - a", ""},
        {CELLS, false, "nnnnnn", "= d c b a -", ""},
        {CELLS, true, "sns", "a b -", "b"},
        {ROWS_COLS, true, "nnnnn", "ab c d = -", ""},
        {ROWS_COLS, true, "nsnn", "ab a b -", ""},
        {ROWS_COLS, false, "nsnns", "= - = d -", "=d"},
        {COLS_ROWS, true, "nnnn", "=ac =d =b -", ""},
        {COLS_ROWS, true, "nsnns", "=ac a c = -", "="},
        {COLS_ROWS, false, "nsns", "=b = b -", "b"},
    };
    for (const auto& [order, forwards, presses, highlights, chosen] : cases) {
        // A fresh rig for each case, so neither a lit group nor a letter in chosen carries over.
        ScanRig rig;
        rig.preferences.scan_order = order;
        rig.preferences.scan_left_right = rig.preferences.scan_top_bottom = forwards;
        rig.preferences.scan_cycles = PreferencesScanCycles::ONE;
        rig.preferences.comm_read_bar_on_activate = true;
        rig.play({"a.b", "c<x", "...", ".d."});
        // x is insensitive and must not turn up in any highlight, so the second row holds c alone.
        rig.cell(1, 2).sensitive = false;
        std::string seen;
        for (const char press : presses) {
            rig.tap(press == 'n' ? NEXT : SELECT);
            seen += (seen.empty() ? "" : " ") + rig.highlight();
        }
        EXPECT_EQ(seen, highlights);
        EXPECT_EQ(rig.chosen, chosen) << highlights;
    }
}

TEST_F(Scanning, StartsAgainAfterTheSpeechAndNeverSelectsByItself) {
    preferences.scan_sequential = true;
    play({"abc"});
    clock.advance(2s);
    // With automatic scanning the next key chooses as well. After 2 s b is lit, which gives the
    // first letter of the "ba" expected below.
    tap(NEXT);
    speaking = true;
    clock.advance(5s);
    EXPECT_EQ(highlight(), "-");
    speaking = false;
    // The end of the speech alone starts the scan again, with no press and no time passing.
    EXPECT_EQ(highlight(), "a");

    // The user is quicker than the automatic start.
    tap(NEXT);
    // The press before chose the lit a and ended that scan, so this one only lights a again and
    // adds nothing to chosen.
    tap(NEXT);
    clock.advance(1s);
    EXPECT_EQ(highlight(), "a");
    // Without a press the scan runs through its cycles and comes to rest.
    clock.advance(1min);
    EXPECT_EQ(chosen, "ba");
    EXPECT_EQ(highlight(), "-");
}

// As a hand-edited preferences file may have them. The preferences keep them, to be written back as they were.
TEST(ScanningPreferences, BeyondWhatTheDialogOffersAreHeldToItWhereUsed) {
    // A step of 1e9 s is held to 30 s, so a is still lit after 29 s and b after one more. A step
    // of 0 is held to 0.5 s: a at 400 ms, b at 500 ms.
    for (const auto& [step_time, still, moved] :
         {std::tuple<double, Duration, Duration>{1e9, 29s, 1s}, {0.0, 400ms, 100ms}}) {
        ScanRig rig;
        rig.preferences.scan_sequential = true;
        rig.preferences.scan_outline_thickness = 2'000'000'000;
        rig.preferences.scan_sequential_time = step_time;
        rig.play({"ab"});
        rig.clock.advance(still);
        EXPECT_EQ(rig.highlight(), "a") << step_time;
        rig.clock.advance(moved);
        EXPECT_EQ(rig.highlight(), "b") << step_time;

        const auto marks = marks_of(rig.access, rig.preferences);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(std::get<OutlineMark>(marks[0]).thickness, 30);
        EXPECT_EQ(rig.preferences.scan_outline_thickness(), 2'000'000'000);
    }
}

TEST_F(Scanning, ALoneItemFiresOnce) {
    preferences.scan_sequential = true;
    preferences.scan_sequential_start_auto = false;
    play({".a"});
    // With the automatic start off, this press begins the scan. There is just one stop, so it is
    // chosen at once, and the minute that follows must not choose it again.
    tap(NEXT);
    clock.advance(1min);
    EXPECT_EQ(chosen, "a");
}

TEST_F(Scanning, FollowsNewPreferencesAndRestsInEditMode) {
    play({"ab"});
    preferences.scan_sequential = true;
    // The page was already up when scan_sequential was set. Once the change is announced, the scan
    // starts by itself at a.
    preferences.changed.emit();
    EXPECT_EQ(highlight(), "a");
    access.edit_mode = true;
    access.switches.press_ubrix(0);
    clock.advance(3s);
    // The sum is "-" only if nothing is lit and nothing was chosen, so the press and the 3 s in
    // edit mode had no effect.
    EXPECT_EQ(highlight() + chosen, "-");
}

TEST_F(Scanning, SpeaksOnlySingleCellsAsFeedback) {
    std::string said;
    access.scanner.say_feedback.connect([&](const std::string& text) { said += text; });
    preferences.scan_feedback = PreferencesScanFeedback::CELL_TEXT;
    preferences.scan_order = ROWS_COLS;
    play({"ab", "cd"});
    // The presses light ab, cd, c and d in turn. Only the last two are single cells; if rows were
    // spoken too, said would begin with "ab".
    for (const unsigned key : {NEXT, NEXT, SELECT, NEXT})
        tap(key);
    EXPECT_EQ(said, "cd");
}

TEST_F(Scanning, AHeldKeyActsOnceEvenAcrossPagesAndALostReleaseDoesNoHarm) {
    play({"a"});
    const auto next_page = add_page(*board, {"b"});
    // A hundred presses with no release between them, like the repeats of a key held for 4.62 s:
    // 660 ms before the first repeat, then one every 40 ms. Only the first may act, though a new
    // page is up when the second arrives.
    for (int repeat = 0; repeat < 100; ++repeat) {
        access.press_key(SELECT, SELECT, false);
        access.show_page(next_page, access.targets.layout);
        clock.advance(repeat == 0 ? 660ms : 40ms);
    }
    EXPECT_EQ(chosen, "a");

    clock.advance(3s);
    // The release of SELECT never came, and this key is not released either. NEXT must work all
    // the same, and it chooses b at once because b is the only stop.
    access.press_key(GDK_KEY_Escape, GDK_KEY_Escape, false);
    tap(NEXT);
    EXPECT_EQ(chosen, "ab");
}

TEST_F(Scanning, TheJoystickFollowsThePreferences) {
    VirtualJoystick pad;
    play({"ab"});
    for (const bool enabled : {true, false}) {
        preferences.access_joystick_enabled = enabled;
        preferences.changed.emit();
        // Button 5 does nothing, 0 steps to a and then to b, and 1 selects b. With the joystick
        // disabled the same clicks must add nothing, so chosen is "b" after both rounds.
        for (const int button : {5, 0, 0, 1}) {
            clock.advance(100ms);
            pad.click(button);
        }
        clock.advance(100ms);
        EXPECT_EQ(chosen, "b");
    }
}

TEST(Switch, IsHeardOnlyWhileItsDeviceIsEnabled) {
    using Flag = Property<bool> Preferences::*;
    // The page will have a single stop, which any switch chooses at its first press, so one press
    // for each device is enough to tell whether it was heard.
    const std::pair<Flag, std::function<void(AccessRig&)>> devices[] = {
        {&Preferences::access_keyboard_enabled, [](AccessRig& rig) { rig.tap(NEXT); }},
        {&Preferences::access_mouse_enabled, [](AccessRig& rig) { rig.access.mouse.press({}, 3); }},
        {&Preferences::access_joystick_enabled,
         [](AccessRig& rig) {
             rig.access.switches.press_joystick({JoystickEvent::Kind::BUTTON, 0});
         }},
        {&Preferences::access_ubrix_enabled, [](AccessRig& rig) { rig.access.switches.press_ubrix(0); }},
    };
    for (const auto& [flag, press] : devices) {
        for (const bool enabled : {false, true}) {
            ScanRig rig;
            rig.preferences.*flag = enabled;
            rig.play({"a"});
            press(rig);
            EXPECT_EQ(rig.chosen, enabled ? "a" : "");
        }
    }
}

TEST(Navigation, StepsOverSpansAndReachesTheBar) {
    AccessRig rig;
    rig.preferences.access_mode = PreferencesAccessMode::NAVIGATION;
    rig.preferences.comm_read_bar_on_activate = true;
    rig.play({"a<b", "cd."});
    // The wide a covers the first two columns, so Right goes from it to b, and a second Right
    // stays there. Down lands on the empty place, where select gives nothing, and Left leads to d.
    // Up from d meets a, since d stands under its second column, and above the first row comes the
    // bar.
    const std::pair<unsigned, std::string> moves[] = {
        {GDK_KEY_Left, "a"}, {GDK_KEY_Right, "b"}, {GDK_KEY_Right, "b"}, {GDK_KEY_Down, ""},  {GDK_KEY_Left, "d"},
        {GDK_KEY_Up, "a"},   {GDK_KEY_Up, "="},    {GDK_KEY_Right, "="}, {GDK_KEY_Down, "a"},
    };
    for (const auto& [key, reached] : moves) {
        rig.tap(key);
        rig.tap(SELECT);
        EXPECT_EQ(std::exchange(rig.chosen, ""), reached);
    }
}

// A damaged file can give a page no rows and no columns, and cells outside the grid.
TEST(EveryAccessMethod, ReachesOnlyTheBarOnAPageWithoutAGrid) {
    for (const auto mode :
         {PreferencesAccessMode::DIRECT, PreferencesAccessMode::SCANNING, PreferencesAccessMode::NAVIGATION}) {
        AccessRig rig;
        rig.preferences.access_mode = mode;
        rig.preferences.comm_read_bar_on_activate = true;
        BoardBoardFile file;
        // Page1 gives no rows or columns. Its first cell has no position, and the second claims
        // row 0, column 0 and has a command, so it would speak if any access method could reach
        // it.
        file.key_file = KeyFile::parse("[Page1]\nn_cells=2\n[Page1Cell1]\ntext=lost\n[Page1Cell2]\nrow=0\ncol=0\n"
                                       "text=away\nn_commands=1\n[Page1Cell2Command1]\ncommand=CmdSay\n")
                            .value();
        const auto page = Page::from_file(rig.board->style, file, "Page1");
        ASSERT_EQ(page->n_rows(), 0);
        rig.play(page);
        // The GDK names are plain integers, and the casts give the list one type to match NEXT and
        // SELECT.
        for (const unsigned key : {NEXT, unsigned(GDK_KEY_Down), unsigned(GDK_KEY_Right), SELECT, NEXT, SELECT})
            rig.tap(key);
        rig.access.mouse.press({500, 500}, 1);
        rig.access.mouse.move({600, 600}, false);
        rig.access.mouse.release();
        rig.clock.advance(10s);
        // Choosing nothing passes as well as choosing the bar any number of times; one letter of a
        // cell's text fails.
        EXPECT_EQ(rig.chosen.find_first_not_of('='), std::string::npos) << rig.chosen;
    }
}

// What one run of a random user keeps, whatever else changes: each combination is tried.
struct Switching {
    PreferencesScanOrder order;
    bool downwards, rightwards;
    bool one_key; // Automatic scanning; two keys step by hand.
    PreferencesDebounce debounce;
    int device; // Keys, mouse buttons, the joystick or the box.
};

// A user with one switch or two, on pages and with a past that a seed makes up.
class RandomUser : public ScanRig {
public:
    RandomUser(unsigned seed, const Switching& fixed) : random_(seed), fixed_(fixed) {
        // One of the four devices is the joystick. Since pick_preferences leaves this flag alone,
        // it stays on for the whole run.
        preferences.access_joystick_enabled = true;
        pick_preferences();
        play(random_page());
    }

    // Anything that may happen to a user between two choices.
    void fumble() {
        Cell& cell = random_cell(*access.targets.page);
        switch (below(16)) {
        case 0: return access.press_key(below(2) ? NEXT : SELECT, NEXT, false); // Its release is lost.
        case 1: return access.press_key(GDK_KEY_Escape, GDK_KEY_Escape, false); // The password is cancelled.
        case 2: return access.press_key(NEXT, NEXT, true);
        case 3: return show(below(2) ? access.targets.page : random_page());
        case 4: speaking = !speaking; return;
        case 5: cell.sensitive = below(2); return;
        case 6: cell.disabled = below(2); return; // Ghosted, or back again.
        case 7:
            if (below(4) == 0)
                pick_preferences();
            return;
        case 8: access.edit_mode = !access.edit_mode; return;
        case 9: access.sensitive = !access.sensitive; return; // As while a board opens.
        case 10: access.window_active = !access.window_active; return;
        case 11: return press(below(2), below(4));
        case 12:
        case 13: return clock.advance(Duration(below(3000)));
        default: return press(below(2), fixed_.device);
        }
    }

    // Back in play mode with the run's own way of switching; the rest stays as the past left it.
    void settle() {
        speaking = false;
        access.sensitive = true;
        access.window_active = true;
        access.edit_mode = false;
        preferences.scan_order = fixed_.order;
        preferences.scan_top_bottom = fixed_.downwards;
        preferences.scan_left_right = fixed_.rightwards;
        preferences.scan_sequential = fixed_.one_key;
        preferences.access_debounce = fixed_.debounce;
        // Comes last, so that whatever listens sees all the new values together.
        preferences.changed.emit();
    }

    // Watches the highlight and presses as a person would. With no target, anything will do.
    std::string go_for(std::optional<Target> wanted) {
        chosen.clear();
        // At 200 ms a look, this gives up after 1000 s on the manual clock and returns an empty
        // string. A press refused by the debounce, whose time is at most 3.5 s, is simply made
        // again at a later look.
        for (int look = 0; look < 5000 && chosen.empty(); ++look) {
            const std::vector<Target> lit = access.scanner.highlighted();
            // With nothing lit, a press is needed to begin the scan. A lit group that contains the
            // target is selected to go into it, and the loop goes on until something is chosen.
            const bool select = lit.empty() || !wanted || std::ranges::count(lit, *wanted) > 0;
            // One key only ever selects.
            if (select || !preferences.scan_sequential)
                press(select, fixed_.device);
            clock.advance(200ms);
        }
        return chosen;
    }

    // Worked out apart from the code under test.
    std::vector<Target> live_targets() const {
        std::vector<Target> live;
        for (const Page::CellPtr& cell : access.targets.page->cells())
            if (!cell->disabled && cell->sensitive && cell->has_commands())
                live.push_back({cell});
        if (preferences.comm_read_bar_on_activate)
            live.push_back(Target::bar());
        return live;
    }
    static std::string name(const Target& target) { return target.is_bar() ? "=" : target.cell->text(); }

    // Gives 0 to limit - 1. The limit must be above 0, so a caller that draws from a list has to
    // know that it is not empty.
    int below(int limit) { return random_() % limit; }

private:
    Cell& random_cell(const Page& page) { return *page.cells()[below(page.cells().size())]; }

    void show(const std::shared_ptr<Page>& page) {
        access.show_page(page, {*page, {1680, 1000}, 1680, preferences.comm_mode});
    }

    void pick_preferences() {
        preferences.scan_order = PreferencesScanOrder(below(3));
        preferences.scan_cycles = PreferencesScanCycles(below(3));
        preferences.access_debounce = PreferencesDebounce(below(3));
        preferences.access_debounce_time = 0.5 + below(4);
        preferences.scan_sequential_time = 0.5 + below(3);
        for (auto* flag : {&preferences.scan_left_right, &preferences.scan_top_bottom, &preferences.scan_sequential,
                           &preferences.scan_sequential_start_auto, &preferences.comm_read_bar_on_activate,
                           &preferences.access_disable_while_speaking})
            *flag = below(2);
        preferences.changed.emit();
    }

    // With spans, empty places, cells that do nothing, and ghosted and insensitive cells.
    std::shared_ptr<Page> random_page() {
        const int n_rows = 1 + below(4), n_cols = 1 + below(5);
        const auto page = std::make_shared<Page>(board->style, n_rows, n_cols);
        // The spans come first, so that the loop below gives letters to the cells as they are once
        // widened.
        for (int span = below(4); span > 0; --span) {
            const GridArea size{0, 0, 1 + below(3), 1 + below(3)};
            page->set_cell_span(random_cell(*page), size.row_span, size.col_span);
        }
        // At most 4 by 5 places means at most 20 letters, so each filled cell has a name of its
        // own and a single letter tells which one was chosen.
        for (char letter = 'a'; const Page::CellPtr& cell : page->cells()) {
            if (below(4) > 0) {
                Cell& filled = fill_cell(*page, cell->area.row, cell->area.col, {letter++});
                filled.sensitive = below(6) > 0;
                filled.disabled = below(6) == 0;
            }
            if (below(8) == 0)
                cell->commands = Cell::Commands{};
        }
        return page;
    }

    void press(bool select, int device) {
        switch (device) {
        case 0: return tap(select ? SELECT : NEXT);
        // Button 1 selects and button 3 steps. For the joystick and the box, select itself is the
        // button number: 0 steps and 1 selects.
        case 1: return access.mouse.press({500, 500}, select ? 1 : 3);
        case 2: return access.switches.press_joystick({JoystickEvent::Kind::BUTTON, select});
        default: return access.switches.press_ubrix(select);
        }
    }

    std::mt19937 random_;
    Switching fixed_;
};

TEST(AnySwitchUser, ReachesEverythingWhateverWentBefore) {
    // 288 combinations with two pasts each make 576 runs.
    constexpr unsigned COMBINATIONS = 3 * 2 * 2 * 2 * 3 * 4, PASTS = 2;
    for (unsigned seed = 0; seed < COMBINATIONS * PASTS; ++seed) {
        // Peels one choice after another off the number. Seeds 6 and 7 both give 3, hence order 0,
        // then 1 for downwards, which makes it false, then 0 for the rest: the same combination
        // with two different pasts.
        unsigned rest = seed / PASTS;
        const auto pick = [&](unsigned choices) {
            const unsigned chosen = rest % choices;
            rest /= choices;
            return chosen;
        };
        // The braces matter: they make the calls of pick run from left to right, and each one
        // depends on what the one before left in rest.
        const Switching fixed{
            PreferencesScanOrder(pick(3)), pick(2) == 0, pick(2) == 0, pick(2) == 0, PreferencesDebounce(pick(3)),
            static_cast<int>(pick(4))};
        SCOPED_TRACE(seed);
        RandomUser user(seed, fixed);

        // Whatever happened, the switch still chooses, and what it chooses is what the user went for.
        for (int round = 0; round < 3; ++round) {
            for (int step = 0; step < 15; ++step)
                user.fumble();
            user.settle();
            const std::vector<Target> live = user.live_targets();
            // With no target the first thing chosen will do, and each name is one character long.
            // If nothing is live, the user must press in vain to the end.
            ASSERT_EQ(user.go_for({}).size(), live.empty() ? 0u : 1u);
            if (!live.empty()) {
                const Target& target = live[user.below(live.size())];
                ASSERT_EQ(user.go_for(target), RandomUser::name(target));
            }
        }
        // Now every target in turn with no fumbling between, so each search starts from what the
        // last choice left behind.
        for (const Target& target : user.live_targets())
            ASSERT_EQ(user.go_for(target), RandomUser::name(target));
        user.chosen.clear();
        // With no press for a minute, automatic scanning may light things but must not choose any.
        user.clock.advance(1min);
        ASSERT_EQ(user.chosen, "");
    }
}

} // namespace
} // namespace koralu::test
