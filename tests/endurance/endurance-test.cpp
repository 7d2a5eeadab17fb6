// Long runs of seeded random input, in play mode by every access method and in edit mode. The test main fails on a
// GLib critical; these fail on a chain that never hands back and on memory that keeps growing.
#include "bar/answers.h"
#include "bar/bar.h"
#include "bar/notes.h"
#include "language/dictionary.h"
#include "player/gaze-control.h"
#include "player/grid-editor.h"
#include "player/undo-history.h"
#include "support/program.h"
#include "support/test-player.h"
#include "view/page-view.h"

#include <gdk/gdkkeysyms.h>
#include <malloc.h>

#include <random>

namespace koralu::test {
namespace {

// Without KORALU_FULL, CI's short round.
int inputs(int short_round, int full) {
    return std::getenv("KORALU_FULL") ? full : short_round;
}

// What the heap holds, in MiB. Sanitizers keep their own and show nothing here, which passes.
double heap_in_use() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1 << 20);
}

// A change of the preferences reloads the dictionary on a thread, and a reload that has been overtaken still runs to
// its end, so the heap is higher for a moment. The least of the samples taken at rest over a stretch is what stays.
class HeapSamples {
public:
    void add(int step, int steps) {
        (step < steps / 2 ? early_ : late_) = std::min(step < steps / 2 ? early_ : late_, heap_in_use());
    }
    double growth() const { return late_ - early_; }

private:
    double early_ = 1e9, late_ = 1e9;
};

enum class Method { CLICK, DWELL, SCAN_KEYS, SCAN_BY_ITSELF, NAVIGATION, JOYSTICK, SWITCH_BOX, GAZE, COUNT };

struct Endurance : testing::Test, RealClasses, TestPlayer {
    Endurance() {
        Registry<Command>::add<Probe>();
        build_board();
        player.page_view.size_allocate(Gtk::Allocation(0, 0, 1680, 1000));
        player.set_edit_mode(false);
    }

    // Pages of cells whose commands are drawn at random from those that need nothing outside the program.
    void build_board() {
        static const char* const KINDS[] = {"CmdSay",
                                            "CmdType",
                                            "CmdSay",
                                            "CmdType",
                                            "CmdBackspaceBar",
                                            "CmdClearBar",
                                            "CmdReadBar",
                                            "CmdSaveNote",
                                            "CmdDeleteNote",
                                            "CmdDeleteAllNotes",
                                            "CmdSaveAnswer",
                                            "CmdDeleteAllAnswers",
                                            "CmdShowMoreNotes",
                                            "CmdShowMoreAnswers",
                                            "CmdShowMoreTextPredict",
                                            "CmdJumpBack",
                                            "CmdJumpHome",
                                            "CmdJumpNext",
                                            "CmdJumpPrev",
                                            "CmdGhostCell",
                                            "CmdConjugate",
                                            "CmdVoiceVolumeUp",
                                            "CmdVoiceVolumeDown",
                                            "CmdGazePause",
                                            "CmdCopyToClipboard"};
        static const char* const CONTENTS[] = {"TextContentTextPredict", "TextContentNotes", "TextContentAnswers"};
        std::mt19937 random(7);
        for (const char* name : {"food", "people", "places"})
            player.add_page_full(name);
        for (const auto& page : player.board().page_list.pages())
            for (int row = 0; row < page->n_rows(); ++row)
                for (int col = 0; col < page->n_cols(); ++col) {
                    Cell& cell = *page->cell_covering(row, col);
                    if (!cell.commands().empty())
                        continue; // The way back of a page.
                    cell.disabled = false;
                    cell.set_fixed_text("w" + std::to_string(random() % 40));
                    Cell::Commands commands;
                    for (unsigned count = 1 + random() % 3; count > 0; --count)
                        commands.push_back(command(KINDS[random() % std::size(KINDS)]));
                    if (random() % 4 == 0)
                        commands.push_back(command("CmdJump", {{"page_index", std::to_string(random() % 4)},
                                                               {"wait_speak_done", random() % 2 ? "true" : "false"}}));
                    cell.commands = std::move(commands);
                    if (random() % 5 == 0)
                        cell.text_content = Registry<TextContent>::create(CONTENTS[random() % std::size(CONTENTS)]);
                }
        probe = &put_cell(0, 0, "probe", {command("Probe")});
        player.refresh_text_contents();
    }

    void use(Method method) {
        Preferences& wanted = player.preferences;
        using enum PreferencesAccessMode;
        wanted.access_mode =
            method == Method::SCAN_KEYS || method == Method::SCAN_BY_ITSELF || method == Method::SWITCH_BOX ? SCANNING
            : method == Method::NAVIGATION                                                                  ? NAVIGATION
                                                                                                            : DIRECT;
        wanted.scan_sequential = method == Method::SCAN_BY_ITSELF;
        wanted.mouse_activate_on_click = method != Method::DWELL;
        wanted.mouse_hover_time = 0.5;
        wanted.access_gaze_enabled = method == Method::GAZE;
        wanted.gaze_tracker = PreferencesEyeTracker::EYE_TRIBE;
        wanted.changed.emit();
        player.gaze.update();
        // As a carer changes the method: in edit mode, which also brings the ghost cells back.
        player.set_edit_mode(true);
        player.set_edit_mode(false);
    }

    Point somewhere() {
        const Size area = player.access.targets.layout.area;
        return {double(random() % std::max(area.width, 1)), double(random() % std::max(area.height, 1))};
    }

    void tap(unsigned key) {
        player.access.press_key(key, key, false);
        player.access.keys.release(key);
    }

    void input(Method method) {
        static const unsigned KEYS[] = {GDK_KEY_space, GDK_KEY_Return, GDK_KEY_Left, GDK_KEY_Right,
                                        GDK_KEY_Up,    GDK_KEY_Down,   GDK_KEY_Tab,  GDK_KEY_a};
        switch (method) {
        case Method::CLICK:
            player.access.mouse.press(somewhere(), 1);
            player.access.mouse.release();
            break;
        case Method::DWELL:
        case Method::GAZE:
            if (auto* tracker = dynamic_cast<FakeGazeManager*>(player.gaze.manager()());
                tracker && method == Method::GAZE)
                random() % 10 ? tracker->look_at({random() % 100 / 100.0, random() % 100 / 100.0})
                              : tracker->look_away();
            else
                player.access.mouse.move(somewhere(), false);
            break;
        case Method::SCAN_KEYS:
        case Method::SCAN_BY_ITSELF:
        case Method::NAVIGATION: tap(KEYS[random() % std::size(KEYS)]); break;
        case Method::JOYSTICK:
            player.access.switches.press_joystick(
                random() % 2 ? JoystickEvent{JoystickEvent::Kind::BUTTON, int(random() % 4)}
                             : JoystickEvent{JoystickEvent::Kind(random() % 3), int(random() % 65536) - 32768});
            break;
        case Method::SWITCH_BOX: player.access.switches.press_ubrix(int(random() % 4)); break;
        case Method::COUNT: break;
        }
    }

    // Time passes and speech goes on or ends, as between the inputs of a user.
    void meanwhile() {
        clock.advance(std::chrono::milliseconds(random() % 1200));
        if (random() % 3 != 0 && speech->is_speaking())
            speech->finish();
        run_pending();
        if (player.edit_mode()) // Escape and the drag from the top leave play mode.
            player.set_edit_mode(false);
    }

    // Once everything has been said, a cell is answered again: no chain waits for ever.
    void expect_chain_free() {
        for (int round = 0; round < 20 && speech->is_speaking(); ++round) {
            finish_speaking();
            clock.advance(5s);
            run_pending();
        }
        EXPECT_TRUE(run_until([this] { return !player.dictionary.loading(); }));
        speech->spoken.clear(); // The fake's own record of everything said.
        const int before = Probe::runs;
        choose(*probe);
        EXPECT_EQ(Probe::runs, before + 1) << "A command never handed back.";
    }

    std::mt19937 random{2026};
    Cell* probe = nullptr;
};

TEST_F(Endurance, RandomInputByEveryAccessMethodInPlayMode) {
    const int count = inputs(2000, 20'000);
    int chosen = 0;
    player.access.activator.cell_activated.connect([&](Cell&) { ++chosen; });
    HeapSamples heap;
    for (int step = 0; step < count; ++step) {
        if (step % 100 == 0)
            use(Method(random() % int(Method::COUNT)));
        // In direct access the pointer, the joystick, the switch box and the eyes are all at hand.
        const bool direct = player.preferences.access_mode() == PreferencesAccessMode::DIRECT;
        input(Method(direct && random() % 2 ? random() % int(Method::COUNT) : step / 100 % int(Method::COUNT)));
        meanwhile();
        if (step % 250 == 249) {
            expect_chain_free();
            if (step >= count / 4) // After the first use of everything.
                heap.add(step, count);
        }
    }
    RecordProperty("cells_chosen", chosen);
    RecordProperty("heap_growth_mib", std::to_string(heap.growth()));
    EXPECT_GT(chosen, count / 20);
    EXPECT_LT(heap.growth(), 4);
}

TEST_F(Endurance, RandomEditsInEditMode) {
    using enum GridEdit;
    player.set_edit_mode(true);
    const int count = inputs(600, 5'000);
    HeapSamples heap;
    for (int step = 0; step < count; ++step) {
        const auto& pages = player.board().page_list.pages();
        if (random() % 10 == 0)
            player.set_page(*pages[random() % pages.size()]);
        Page& page = player.page();
        page.selected_cell = page.cell_covering(random() % page.n_rows(), random() % page.n_cols());
        Cell& cell = *page.selected_cell();
        static_assert(int(SHRINK_ROW) == 17);
        switch (const unsigned choice = random() % 24; choice) {
        case 18:
            player.add_undo_entry("text", cell, "CellSetText");
            cell.set_fixed_text("e" + std::to_string(step));
            break;
        case 19: player.undo.undo(); break;
        case 20: player.undo.redo(); break;
        case 21:
            player.add_undo_entry("commands", cell);
            cell.add_command(command(random() % 2 ? "CmdSay" : "CmdJumpNext"));
            break;
        case 22: // A look at play mode, and back.
            player.set_edit_mode(false);
            choose(cell);
            finish_speaking();
            player.set_edit_mode(true);
            break;
        case 23:
            if (pages.size() < 8)
                player.add_page_full("p" + std::to_string(step));
            break;
        default:
            // The pages stay of a size, so that what grows is not the board.
            const GridEdit edit = GridEdit(choice);
            const bool inserts = edit >= INSERT_COL_AFTER && edit <= INSERT_ROW_BEFORE && edit != REMOVE_COL;
            player.grid.apply(
                inserts && page.n_rows() * page.n_cols() > 48 ? (random() % 2 ? REMOVE_COL : REMOVE_ROW) : edit, page);
        }
        clock.advance(std::chrono::milliseconds(random() % 500));
        run_pending();
        if (step % 100 == 99 && step >= count / 4)
            heap.add(step, count);
    }
    player.set_edit_mode(false);
    probe = &put_cell(0, 0, "probe", {command("Probe")});
    expect_chain_free();
    RecordProperty("heap_growth_mib", std::to_string(heap.growth()));
    EXPECT_LT(heap.growth(), 4);
}

} // namespace
} // namespace koralu::test
