#include "app/koralu.h"
#include "base/paths.h"
#include "base/scope.h"
#include "commands/register.h"
#include "config/settings.h"
#include "config/window-state.h"
#include "dialogs/notices.h"
#include "native/ending-signals.h"
#include "native/ncrashreport.h"
#include "native/nsingle.h"
#include "player/devices.h"
#include "player/gaze-control.h"
#include "symbols/build-libraries.h"
#include "text-content/register.h"

#include <glibmm/main.h>
#include <gtkmm/main.h>

namespace koralu {
namespace {

// GTK must have started, and no worker yet: this applies the language.
Settings load_settings() {
    Settings settings;
    settings.load_from_file();
    return settings;
}

// Plug-ins that come with the installation go before the system's. Set before any thread starts, which is
// when the variable may be written safely.
void use_own_vlc_plugins() {
    const Path own = util_data_filename().parent_path().parent_path() / "lib/vlc/plugins";
    if (is_folder(own))
        g_setenv("VLC_PLUGIN_PATH", own.c_str(), true);
}

// GTK's X11 backend would load the whole GL stack to choose its visuals, over 30 MiB, though nothing here draws with
// GL. GTK reads the variable when it parses its options. A value that the user set stands, and the programs that we
// start get the environment as it was.
void keep_gl_out() {
    g_setenv("GDK_GL", "disable", false);
}

int show_crash_notice() {
    const Gtk::Main gtk(nullptr, nullptr);
    load_settings();
    dlg_crash_report();
    return 0;
}

int communicate(int argc, char** argv) {
    // This takes GTK's own options out, without opening the display yet.
    gtk_parse_args(&argc, &argv);
    const Launch launch = Launch::from_arguments({argv, argv + argc});
    NSingle single("Tivane.Koralu.Single");
    if (single.peek(launch.to_arguments()))
        return 0;

    use_own_vlc_plugins();
    const Gtk::Main gtk(argc, argv);
    ncrashreport_init(util_config_filename("crash.dmp"));
    const Finally tidying([] { remove_path(util_app_temp_filename()); });
    const Settings settings = load_settings();
    text_content_register_types();
    command_register_types();

    Player player(settings, Devices::real(settings.language));
    Koralu koralu(player);
    player.quit_wanted.connect(sigc::ptr_fun(Gtk::Main::quit));
    single.received.connect(
        [&](const NSingle::Arguments& arguments) { koralu.hand_over(Launch::from_arguments(arguments)); });

    const auto keep_window_state = [&] {
        if (launch.edit && !player.state.save())
            g_warning("Could not save the window's state");
    };
    // From inside the main loop, so that a dialog of the start can end it too.
    Glib::signal_idle().connect_once([&] { koralu.start(launch); });
    {
        // Asked to end from outside, it does what its quit does without the question, since nobody may be there to
        // answer it: it ends what it started and keeps the window's state. The board is neither saved nor tidied
        // away, so its working copy stays as a crash leaves it.
        const EndingSignals asked([&] {
            player.gaze.stop();
            keep_window_state();
        });
        Gtk::Main::run();
    }
    keep_window_state();
    return 0;
}

} // namespace
} // namespace koralu

int main(int argc, char** argv) {
    koralu::keep_gl_out();
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--build-symbol-libs")
        return koralu::build_symbol_libs();
    if (first == koralu::CRASH_NOTICE_OPTION)
        return koralu::show_crash_notice();
    return koralu::communicate(argc, argv);
}
