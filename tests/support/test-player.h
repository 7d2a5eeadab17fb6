// A real player for the tests of commands and dialogs: nothing is heard, and time moves when the test moves it.
#pragma once

#include "config/preferences.h"
#include "config/settings.h"
#include "model/board.h"
#include "player/devices.h"
#include "player/player.h"
#include "support/fake-classes.h"
#include "support/fake-gaze-manager.h"
#include "support/fake-hid-transport.h"
#include "support/fake-speech-engine.h"
#include "support/main-loop.h"
#include "support/manual-clock.h"
#include "support/run-tests.h"
#include "ui/window.h"
#include "view/access/access.h"

#include <gtest/gtest.h>

namespace koralu::test {

// Counts its runs and hands back at once, so that a test sees whether the commands before it have handed back.
struct Probe : Registered<Probe, Command> {
    static constexpr Type TYPE{"Probe", CommandPackage::MISC, "", "", ""};
    static inline int runs = 0;

    void execute(Player& player, Cell& cell) override {
        ++runs;
        player.execute_next(cell);
    }
};

// It starts in edit mode on an empty board, with its window not shown. Classes that the test has not registered by
// then are stood in for. Use it as a fixture's base or member, in a test program with WIDGETS.
struct TestPlayer {
    ManualClock clock;
    FakeSpeechEngine* const speech = new FakeSpeechEngine; // The player owns these two.
    FakeHidTransport* const switch_box = new FakeHidTransport;
    Player player{Settings(), devices()};

    // Gives an empty place of the page on show a caption and these commands.
    Cell& put_cell(int row, int col, const std::string& text, Cell::Commands commands = {}) {
        Cell& cell = *player.page().cell_covering(row, col);
        cell.disabled = false;
        cell.set_fixed_text(text);
        cell.commands = std::move(commands);
        return cell;
    }

    // As every access method ends.
    void choose(Cell& cell) { player.access.activator.cell_activated.emit(*cell.shared_from_this()); }

    void finish_speaking() {
        while (speech->is_speaking())
            speech->finish();
    }

private:
    Devices devices() {
        if (!Registry<TextContent>::find("TextContentStatic"))
            register_fake_classes();
        return {
            .baratinoo = std::unique_ptr<SpeechEngine>(speech),
            .sapi = std::make_unique<FakeSpeechEngine>(),
            .ubrix = std::unique_ptr<HidTransport>(switch_box),
            .make_gaze_manager = [](const GazeSetup& setup) { return std::make_unique<FakeGazeManager>(setup.model); },
            .clock = clock,
        };
    }
};

} // namespace koralu::test
