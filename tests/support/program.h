// Starts the built program on the test's desktop, and works and watches it from outside, as its user does.
#pragma once

#include "base/paths.h"
#include "config/preferences.h"
#include "config/settings.h"
#include "config/users.h"
#include "model/board.h"
#include "support/real-classes.h"
#include "support/run-tests.h"
#include "support/widgets.h"
#include "view/page-layout.h"

namespace koralu::test {

// A process that is killed when this goes.
class Process {
public:
    using Environment = std::map<std::string, std::string>;

    // With `errors`, what it writes to its standard error goes into that file. `environment` holds the variables that
    // it has other than the test's.
    explicit Process(const std::vector<std::string>& arguments, const Path& errors = {},
                     const Environment& environment = {})
        : errors_(errors) {
        std::vector<const char*> texts;
        for (const std::string& argument : arguments)
            texts.push_back(argument.c_str());
        texts.push_back(nullptr);
        const Handle<GSubprocessLauncher, g_object_unref> launcher(g_subprocess_launcher_new(G_SUBPROCESS_FLAGS_NONE));
        for (const auto& [name, value] : environment)
            g_subprocess_launcher_setenv(launcher.get(), name.c_str(), value.c_str(), true);
        if (!errors.empty())
            g_subprocess_launcher_set_stderr_file_path(launcher.get(), errors.c_str());
        process_.reset(g_subprocess_launcher_spawnv(launcher.get(), texts.data(), nullptr));
        if (!process_)
            throw std::runtime_error("Could not start " + arguments.front());
        const char* id = g_subprocess_get_identifier(process_.get());
        id_ = id ? id : "";
    }
    ~Process() { end(); }

    const std::string& id() const { return id_; }
    bool running() const { return g_subprocess_get_identifier(process_.get()); }
    void send_signal(int signal) { g_subprocess_send_signal(process_.get(), signal); }
    // Waits for it, and is true for status 0.
    [[nodiscard]] bool ends_well() {
        return run_until([this] { return !running(); }) && g_subprocess_get_successful(process_.get());
    }
    // Waits for it, and is true when this signal ended it.
    [[nodiscard]] bool ends_by(int signal) {
        return run_until([this] { return !running(); }) && g_subprocess_get_if_signaled(process_.get()) &&
               g_subprocess_get_term_sig(process_.get()) == signal;
    }

protected:
    void end() {
        g_subprocess_force_exit(process_.get());
        g_subprocess_wait(process_.get(), nullptr, nullptr);
    }
    const Path& errors() const { return errors_; }

private:
    Handle<GSubprocess, g_object_unref> process_;
    std::string id_;
    Path errors_;
};

// The program reads the test's own configuration folder, so save the settings and preferences there first. A
// warning that it logs fails the test, unless the test expects it.
class Program : public Process {
public:
    // The built program, or another copy of it such as an unpacked package's.
    explicit Program(std::vector<std::string> arguments, const Path& program = built_program())
        : Process(with_program(program, std::move(arguments)), errors_file()) {}
    // The built program, as another user starts it, with a home of its own: see `home_of_its_own`.
    Program(std::vector<std::string> arguments, const Environment& environment)
        : Process(with_program(built_program(), std::move(arguments)), errors_file(), environment) {}
    ~Program() {
        end();
        const std::string logged = read_file(errors()).value_or("");
        std::string_view rest = logged;
        for (std::size_t end; !rest.empty(); rest.remove_prefix(end == rest.npos ? rest.size() : end + 1)) {
            end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            const bool warns = line.find("-WARNING **") != line.npos || line.find("-CRITICAL **") != line.npos;
            if (warns &&
                std::ranges::none_of(expected_, [&](const std::string& text) { return line.find(text) != line.npos; }))
                ADD_FAILURE() << "The program warned: " << line;
        }
        std::cerr << logged;
    }

    // A warning that holds this text is part of what the test does.
    void expect_warning(const std::string& text) { expected_.push_back(text); }

    // Waits until it shows so many windows, and the last of them has the keyboard.
    [[nodiscard]] bool shows_windows(std::size_t count) const {
        return run_until([&] {
            const auto windows = string_split(ask("search --onlyvisible --pid " + id()), '\n');
            return windows.size() == count && ask("getactivewindow") == windows.back();
        });
    }
    // A window has its title before its widgets have taken the focus, so keys sent at once could go astray.
    [[nodiscard]] bool shows_title(const std::string& title) const {
        if (!run_until([&] { return ask("getactivewindow getwindowname") == title; }))
            return false;
        run_for(300ms);
        return true;
    }
    // The titles of its windows that are shown, from the bottom of the window manager's stack up.
    std::vector<std::string> stacked_titles() const {
        const std::vector<std::string> shown = string_split(ask("search --onlyvisible --pid " + id()), '\n');
        std::string stack, complaints;
        Glib::spawn_command_line_sync("xprop -root _NET_CLIENT_LIST_STACKING", &stack, &complaints);
        std::vector<std::string> titles;
        for (std::size_t at = stack.find("0x"); at != std::string::npos; at = stack.find("0x", at + 2)) {
            const std::string window = std::to_string(std::stoul(stack.substr(at), nullptr, 16));
            if (std::ranges::count(shown, window))
                titles.push_back(ask("getwindowname " + window));
        }
        return titles;
    }
    // The title of the window that the active one belongs to, and that the window manager keeps it above.
    std::string owner_of_active() const {
        std::string owner, complaints;
        Glib::spawn_command_line_sync("xprop -id " + ask("getactivewindow") + " WM_TRANSIENT_FOR", &owner, &complaints);
        const auto at = owner.find("0x");
        return at == std::string::npos
                   ? ""
                   : ask("getwindowname " + std::to_string(std::stoul(owner.substr(at), nullptr, 16)));
    }
    // Where the window that has the keyboard is.
    Rect active_window() const {
        std::map<std::string, int> values;
        for (const std::string& line : string_split(ask("getactivewindow getwindowgeometry --shell"), '\n'))
            if (const auto equals = line.find('='); equals != std::string::npos)
                values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
        return {values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
    }
    [[nodiscard]] bool shows_width(int width) const {
        return run_until([&] {
            return ask("getactivewindow getwindowgeometry --shell").find("WIDTH=" + std::to_string(width) + "\n") !=
                   std::string::npos;
        });
    }

private:
    static Path built_program() { return util_resource_filename().parent_path() / "bin/koralu"; }
    static Path errors_file() {
        static int count = 0;
        return scratch("program-" + std::to_string(++count) + ".log");
    }
    static std::vector<std::string> with_program(const Path& program, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), program);
        return arguments;
    }

    std::vector<std::string> expected_;
    static std::string ask(const std::string& question) {
        std::string answer, complaints;
        Glib::spawn_command_line_sync("xdotool " + question, &answer, &complaints);
        return string_trim(answer);
    }
};

// Of an installation that has been used before: the start greets nobody and looks for no update.
inline Settings seasoned_settings() {
    Settings settings;
    settings.first_run = false;
    settings.show_welcome_dialog = false;
    settings.last_update_check = g_get_real_time();
    return settings;
}

inline void install(const Settings& settings, const Preferences& preferences = Preferences()) {
    EXPECT_TRUE(settings.save_to_file() && preferences.save_to_file(Users().active_user_name()));
}

// For a program that is to run beside the test's own as another user's does: a home, configuration, runtime and
// temporary folder of its own in `folder`, with a copy of the settings installed for the test, and the same display
// and sound server.
inline Process::Environment home_of_its_own(const Path& folder) {
    const Process::Environment environment{
        {"HOME", folder / "home"},
        {"TMPDIR", folder / "tmp"},
        {"XDG_CONFIG_HOME", folder / "config"},
        {"XDG_CACHE_HOME", folder / "cache"},
        {"XDG_DATA_HOME", folder / "data"},
        {"XDG_RUNTIME_DIR", folder / "run"},
        {"PULSE_SERVER", "unix:" + (Path(g_get_user_runtime_dir()) / "pulse/native").string()}};
    for (const auto& [name, value] : environment) {
        if (name != "PULSE_SERVER") {
            EXPECT_EQ(g_mkdir_with_parents(value.c_str(), 0700), 0);
        }
    }
    std::filesystem::copy(util_config_filename(), folder / "config" / util_config_filename().filename(),
                          std::filesystem::copy_options::recursive);
    return environment;
}

// A command as a board file describes it, such as `command("CmdJump", {{"page_index", "1"}})`.
inline std::shared_ptr<Command> command(const std::string& type_name,
                                        const std::map<std::string, std::string>& keys = {}) {
    BoardBoardFile file;
    for (const auto& [key, value] : keys)
        file.key_file.set_string("Command", key, value);
    const auto made = Registry<Command>::create(type_name);
    made->load_from_file(file, "Command");
    return made;
}

// The screen

inline Size screen_size() {
    const auto root = Gdk::Window::get_default_root_window();
    return {root->get_width(), root->get_height()};
}

// Where the page lies in play mode, to within the window's thin outline.
inline PageLayout on_screen(const Page& page) {
    return {page, screen_size(), Board().ref_width(), PreferencesCommMode::PICTS_TEXT};
}

inline std::string move_to(const Rect& box) {
    return string_printf("mousemove %d %d ", box.x + box.width / 2, box.y + box.height / 2);
}

// The leftmost place in the area that has exactly this colour.
inline std::optional<int> find_color(const Rect& area, unsigned rrggbb) {
    const Pixbuf shot =
        Gdk::Pixbuf::create(Gdk::Window::get_default_root_window(), area.x, area.y, area.width, area.height);
    for (int x = 0; x < area.width; ++x)
        for (int y = 0; y < area.height; ++y) {
            const guint8* rgb = shot->get_pixels() + y * shot->get_rowstride() + x * shot->get_n_channels();
            if (unsigned(rgb[0] << 16 | rgb[1] << 8 | rgb[2]) == rrggbb)
                return area.x + x;
        }
    return std::nullopt;
}

[[nodiscard]] inline bool wait_for_color(const Rect& area, unsigned rrggbb) {
    return run_until([&] { return find_color(area, rrggbb).has_value(); });
}

// With KORALU_SCREENSHOTS set to a folder, the whole screen goes there under this name.
inline void leave_a_shot(const std::string& name) {
    if (const char* folder = g_getenv("KORALU_SCREENSHOTS")) {
        EXPECT_EQ(std::system(("import -window root '" + (Path(folder) / name).string() + "'").c_str()), 0);
    }
}

// The screen's bottom left corner, which only a full-screen page reaches, and where it shows its background.
inline Rect page_corner() {
    return {2, screen_size().height - 4, 2, 2};
}

} // namespace koralu::test
