/*
 * Passes work to the companion program in three ways: values in its settings file, a text and a
 * picture file for a message, and the arguments of its launcher. A message is written out before
 * the launcher starts, so that the new process finds it in place. Failed writes are only logged,
 * and the launch goes ahead.
 */
#include "player/lintor.h"

#include "base/key-file.h"
#include "base/paths.h"
#include "config/preferences.h"
#include "native/nwin.h"

#include <charconv>

namespace koralu {
namespace {

constexpr char LAUNCHER[] = "LintorLauncher.exe";

using Values = std::vector<std::pair<std::string, std::string>>;

// The file is Lintor's: where it has made none, it is not installed.
void write_values(const Values& values) {
    const Path path = Path(g_get_user_config_dir()) / "fenwa" / "settings";
    auto file = KeyFile::load(path);
    if (!file)
        return;
    // Set in the loaded file, so that the other settings in it are written back with them.
    for (const auto& [name, value] : values)
        file->set_string("Fenwa", name, value);
    if (!file->save(path, FileAccess::PRIVATE))
        g_warning("Could not write %s", path.c_str());
}

// Without contents there is no file, so that an earlier message is never taken for this one.
void hand_over(const Path& name, const std::optional<std::string>& contents) {
    const Path path = util_companion_filename(name);
    // Removed even when new contents follow, so that a failed write does not leave the old message
    // behind.
    remove_path(path);
    if (contents && !util_set_file_contents(path, *contents, FileAccess::PRIVATE))
        g_warning("Could not write %s", path.c_str());
}

std::vector<std::string> launch_arguments(const std::string& app) {
    std::vector<std::string> arguments{LAUNCHER};
    // "continue" becomes "--fenwa_param=continue", while an empty id adds no such argument.
    if (!app.empty())
        arguments.push_back("--fenwa_param=" + app);
    arguments.insert(arguments.end(), {"--windowname=QZ", "--integrated=KOR"});
    return arguments;
}

struct Input {
    const char* device;
    const char* access_mode;
    const char* mouse_activation;
};

// The order of the checks decides: scanning wins even if gaze access is enabled too, and the mouse
// settings count only when neither is in use.
Input input_of(const Preferences& preferences) {
    if (preferences.access_mode() == PreferencesAccessMode::SCANNING)
        return {"switch", "m6", ""};
    if (preferences.access_gaze_enabled)
        return {"eyeGaze", "m2", ""};
    return preferences.mouse_activate_on_click ? Input{"click", "", "Click"} : Input{"mouseDwell", "m3", "Dwell"};
}

const char* max_loops(PreferencesScanCycles cycles) {
    switch (cycles) {
    case PreferencesScanCycles::ONE: return "1";
    case PreferencesScanCycles::TWO: return "2";
    default: return "0";
    }
}

// to_chars gives the shortest digits that read back as the same number, with a point in any
// locale: 1.5 is "1.5", never "1,5". It writes no final null, so the returned end pointer sets the
// length.
std::string shortest_text(double number) {
    char text[G_ASCII_DTOSTR_BUF_SIZE];
    return {text, std::to_chars(std::begin(text), std::end(text), number).ptr};
}

} // namespace

bool lintor_is_installed() {
    return !take_string(g_find_program_in_path(LAUNCHER)).empty();
}

void lintor_launch_app(const std::string& app) {
    nwin_create_process(launch_arguments(app));
}

void lintor_send_message(const std::string& text, const Pixbuf& picture) {
    write_values({{"LintorText", text}});
    hand_over("SymbolSentence.txt", text);
    // Without a picture, or if encoding gives nothing, an earlier picture file is still removed.
    hand_over("SymbolSentence.png", picture ? encode_png(picture) : std::nullopt);
    auto arguments = launch_arguments("continue");
    arguments.emplace_back("--symbol_Message");
    nwin_create_process(arguments);
}

void lintor_update_settings(const Preferences& preferences) {
    nwin_create_process({LAUNCHER, "--close_all"});
    const Input input = input_of(preferences);
    // One pattern serves both keys below, and any order other than CELLS becomes "ByRows".
    const char* pattern = preferences.scan_order() == PreferencesScanOrder::CELLS ? "ByCells" : "ByRows";
    write_values({
        {"inputDevice", input.device},
        {"accessMode", input.access_mode},
        {"mouseActivation", input.mouse_activation},
        {"Scanning_BrowserPattern", pattern},
        {"Scanning_Pattern", pattern},
        {"Scanning_MaxLoops", max_loops(preferences.scan_cycles)},
        {"Scanning_Mode", preferences.scan_sequential ? "Automatic" : "Press"},
        {"Scanning_ProgressTime", shortest_text(preferences.scan_sequential_time)},
    });
}

} // namespace koralu
