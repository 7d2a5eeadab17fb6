#include "support/virtual-joystick.h"
#include "view/access-rig.h"

#include <gtest/gtest.h>

#include <random>

namespace koralu::test {
namespace {

using enum PreferencesScanOrder;
constexpr unsigned NEXT = GDK_KEY_space, SELECT = GDK_KEY_Return;

struct ScanRig : AccessRig {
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
        ScanRig rig;
        rig.preferences.scan_order = order;
        rig.preferences.scan_left_right = rig.preferences.scan_top_bottom = forwards;
        rig.preferences.scan_cycles = PreferencesScanCycles::ONE;
        rig.preferences.comm_read_bar_on_activate = true;
        rig.play({"a.b", "c<x", "...", ".d."});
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
    tap(NEXT);
    speaking = true;
    clock.advance(5s);
    EXPECT_EQ(highlight(), "-");
    speaking = false;
    EXPECT_EQ(highlight(), "a");

    // The user is quicker than the automatic start.
    tap(NEXT);
    tap(NEXT);
    clock.advance(1s);
    EXPECT_EQ(highlight(), "a");
    clock.advance(1min);
    EXPECT_EQ(chosen, "ba");
    EXPECT_EQ(highlight(), "-");
}

TEST_F(Scanning, ALoneItemFiresOnce) {
    preferences.scan_sequential = true;
    preferences.scan_sequential_start_auto = false;
    play({".a"});
    tap(NEXT);
    clock.advance(1min);
    EXPECT_EQ(chosen, "a");
}

TEST_F(Scanning, FollowsNewPreferencesAndRestsInEditMode) {
    play({"ab"});
    preferences.scan_sequential = true;
    preferences.changed.emit();
    EXPECT_EQ(highlight(), "a");
    access.edit_mode = true;
    access.switches.press_ubrix(0);
    clock.advance(3s);
    EXPECT_EQ(highlight() + chosen, "-");
}

TEST_F(Scanning, SpeaksOnlySingleCellsAsFeedback) {
    std::string said;
    access.scanner.say_feedback.connect([&](const std::string& text) { said += text; });
    preferences.scan_feedback = PreferencesScanFeedback::CELL_TEXT;
    preferences.scan_order = ROWS_COLS;
    play({"ab", "cd"});
    for (const unsigned key : {NEXT, NEXT, SELECT, NEXT})
        tap(key);
    EXPECT_EQ(said, "cd");
}

TEST_F(Scanning, AHeldKeyActsOnceEvenAcrossPagesAndALostReleaseDoesNoHarm) {
    play({"a"});
    const auto next_page = add_page(*board, {"b"});
    for (int repeat = 0; repeat < 100; ++repeat) {
        access.press_key(SELECT, SELECT, false);
        access.show_page(next_page, access.targets.layout);
        clock.advance(repeat == 0 ? 660ms : 40ms);
    }
    EXPECT_EQ(chosen, "a");

    clock.advance(3s);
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
        for (const int button : {5, 0, 0, 1}) {
            clock.advance(100ms);
            pad.click(button);
        }
        clock.advance(100ms);
        EXPECT_EQ(chosen, "b");
    }
}

TEST(Navigation, StepsOverSpansAndReachesTheBar) {
    AccessRig rig;
    rig.preferences.access_mode = PreferencesAccessMode::NAVIGATION;
    rig.preferences.comm_read_bar_on_activate = true;
    rig.play({"a<b", "cd."});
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

// A user with one switch or two, on a page and with preferences that a seed makes up.
class RandomUser : public ScanRig {
public:
    explicit RandomUser(unsigned seed) : random_(seed), device_(seed % 4) {
        preferences.access_joystick_enabled = true;
        pick_preferences();
        play(random_page());
    }

    void fumble() {
        switch (below(12)) {
        case 0: return access.press_key(below(2) ? NEXT : SELECT, NEXT, false); // Its release is lost.
        case 1: return access.press_key(GDK_KEY_Escape, GDK_KEY_Escape, false); // The password is cancelled.
        case 2: return access.show_page(access.targets.page, access.targets.layout);
        case 3: speaking = !speaking; return;
        case 4: random_cell(*access.targets.page).sensitive = below(2); return;
        case 5:
            if (below(4) == 0)
                pick_preferences();
            return;
        case 6:
        case 7: return clock.advance(Duration(below(3000)));
        default: return press(below(2));
        }
    }

    // Watches the highlight and presses as a person would. With no target, anything will do.
    std::string go_for(std::optional<Target> wanted) {
        chosen.clear();
        for (int look = 0; look < 5000 && chosen.empty(); ++look) {
            const std::vector<Target> lit = access.scanner.highlighted();
            const bool select = lit.empty() || !wanted || std::ranges::count(lit, *wanted) > 0;
            if (select || !preferences.scan_sequential)
                press(select);
            clock.advance(200ms);
        }
        return chosen;
    }

    std::vector<Target> live_targets() const {
        std::vector<Target> live;
        for (const Page::CellPtr& cell : access.targets.page->cells())
            if (!cell->disabled && cell->sensitive && cell->has_commands())
                live.push_back({cell});
        if (preferences.comm_read_bar_on_activate)
            live.push_back(Target::bar());
        return live;
    }

private:
    int below(int limit) { return random_() % limit; }
    Cell& random_cell(const Page& page) { return *page.cells()[below(page.cells().size())]; }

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

    std::shared_ptr<Page> random_page() {
        const int n_rows = 1 + below(4), n_cols = 1 + below(5);
        const auto page = std::make_shared<Page>(board->style, n_rows, n_cols);
        for (int span = below(4); span > 0; --span) {
            const GridArea size{0, 0, 1 + below(3), 1 + below(3)};
            page->set_cell_span(random_cell(*page), size.row_span, size.col_span);
        }
        for (char letter = 'a'; const Page::CellPtr& cell : page->cells()) {
            if (below(4) > 0)
                fill_cell(*page, cell->area.row, cell->area.col, {letter++}).sensitive = below(6) > 0;
            if (below(8) == 0)
                cell->commands = Cell::Commands{};
        }
        return page;
    }

    void press(bool select) {
        switch (device_) {
        case 0: return tap(select ? SELECT : NEXT);
        case 1: return access.mouse.press({500, 500}, select ? 1 : 3);
        case 2: return access.switches.press_joystick({JoystickEvent::Kind::BUTTON, select});
        default: return access.switches.press_ubrix(select);
        }
    }

    std::mt19937 random_;
    unsigned device_;
};

TEST(AnySwitchUser, ReachesEverythingWhateverWentBefore) {
    for (unsigned seed = 0; seed < 400; ++seed) {
        SCOPED_TRACE(seed);
        RandomUser user(seed);
        for (int step = 0; step < 40; ++step)
            user.fumble();
        user.speaking = false;

        const std::vector<Target> live = user.live_targets();
        ASSERT_EQ(user.go_for({}).size(), live.empty() ? 0u : 1u);
        for (const Target& target : live)
            ASSERT_EQ(user.go_for(target), target.is_bar() ? "=" : target.cell->text());
        user.chosen.clear();
        user.clock.advance(1min);
        ASSERT_EQ(user.chosen, "");
    }
}

} // namespace
} // namespace koralu::test
