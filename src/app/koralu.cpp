/*
 * Leads from the constructed program to its first board or welcome. The order in start matters:
 * the first-run dialog comes before the window, the mode is set before the window shows, and the
 * online part begins once the first board has been dealt with.
 */
#include "app/koralu.h"

#include "config/settings.h"
#include "dialogs/notices.h"
#include "player/modes.h"
#include "player/stage.h"
#include "player/voice.h"
#include "ui/window.h"

namespace koralu {

Koralu::Koralu(Player& player) : actions(player), player_(player) {
    player.window.bar.title_y = 20;
    actions.on(Action::HELP, [this] { dlg_about(player_.window, actions[Action::USER_MANUAL]); });
}

void Koralu::start(const Launch& launch) {
    // The dialog of the first run may start an installer, and the program then makes way for it.
    bool quitting = false;
    // The handler below refers to a local variable, so its connection must end with this function.
    Connections listening;
    listening += player_.quit_wanted.connect([&] { quitting = true; });
    if (launch.edit && !player_.settings.launch_board)
        online_.greet_on_first_run();
    if (quitting)
        return;

    player_.modes.start(launch.edit);
    player_.window.show();
    player_.voice.prepare();
    show_first_board(launch);
    online_.start();
    // Set last, because dialogs and loads above can run the main loop, during which hand_over may
    // be called.
    started_ = true;
}

void Koralu::hand_over(const Launch& launch) {
    if (started_)
        incoming_.receive(launch);
}

void Koralu::show_first_board(const Launch& launch) {
    const Settings& settings = player_.settings;
    // A launch board set in the settings rules out edit mode, even when the command line names
    // another file: that file is opened, but to play.
    if (launch.file || settings.launch_board)
        player_.open_board(launch.file.value_or(settings.launch_board_filename), launch.edit && !settings.launch_board);
    else if (settings.show_welcome_dialog)
        welcome();
}

void Koralu::welcome() {
    const auto veiled = player_.stage.veil();
    switch (dlg_welcome(player_.window, actions[Action::COMMUNITY], actions[Action::USER_MANUAL])) {
    case WelcomeAnswer::NEW_BOARD: actions[Action::NEW_BOARD].trigger(); break;
    case WelcomeAnswer::OPEN_BOARD: actions[Action::OPEN_BOARD].trigger(); break;
    case WelcomeAnswer::CLOSED:
        offer_to_stop_showing(player_.window, player_.settings, &Settings::show_welcome_dialog);
        break;
    case WelcomeAnswer::NONE: break;
    }
}

} // namespace koralu
