#include "base/scope.h"
#include "config/folders.h"
#include "support/fake-classes.h"
#include "support/listener.h"
#include "support/processes.h"
#include "support/program.h"
#include "support/scripted-eye-tribe.h"

namespace koralu::test {
namespace {

constexpr unsigned PAGE = 0xFFF0E0, APPLE = 0xE01010, BANANA = 0xE0E010;
constexpr unsigned CALIBRATION = 0x455A64, SAMPLING = 0xFFEB3B, VALID = 0x00FF00, SEEN = 0xFFFFFF;
enum Column { APPLE_CELL, BANANA_CELL, PAUSE_CELL, CALIBRATE_CELL };

// Nothing here presses a key or moves the pointer.
struct ByGaze : testing::Test {
    ByGaze() {
        register_real_classes();
        board = make_board(2, 4);
        Page& home = *board->page_list.home_page();
        fill_cell(home, 0, APPLE_CELL, "apple").picture = plain_picture(APPLE);
        fill_cell(home, 0, BANANA_CELL, "banana").picture = plain_picture(BANANA);
        fill_cell(home, 0, PAUSE_CELL, "pause").commands = {command("CmdGazePause")};
        fill_cell(home, 0, CALIBRATE_CELL, "calibrate").commands = {command("CmdGazeCalib")};
        home.style()->bg_color = Color::rgb(PAGE);
        // Far from the screen's shape, so that a gaze measured against the page would miss.
        home.style()->keep_aspect_ratio = true;
        home.style()->aspect_ratio = PageStyleAspectRatio::CUSTOM;
        home.style()->custom_aspect_ratio = 0.8;
        layout = on_screen(home);

        preferences.access_gaze_enabled = true;
        preferences.gaze_tracker = PreferencesEyeTracker::EYE_TRIBE;
        preferences.gaze_hover_delay = 0.1;
        preferences.gaze_hover_time = 0.5;
        preferences.gaze_calib_sample_time = 1;
        xdotool("mousemove 0 0");
    }

    void play() {
        install(seasoned_settings(), preferences);
        play_as_installed();
    }
    void play_as_installed() {
        const Path file = scratch("gaze.koralu");
        ASSERT_EQ(board->save_to_file(file), BoardResult::OK);
        program.emplace(std::vector<std::string>{file, "--play"});
        ASSERT_TRUE(wait_for_color(layout.page, PAGE));
    }

    void look_at(const Rect& box) { server.look_at({box.x + box.width / 2.0, box.y + box.height / 2.0}); }
    void look_at(Column column) { look_at(layout.box({0, column})); }
    bool chooses(Column column, unsigned color) {
        look_at(column);
        return wait_for_color(*layout.bar, color);
    }
    void start_calibration() {
        look_at(CALIBRATE_CELL);
        ASSERT_TRUE(wait_for_color(page_corner(), CALIBRATION));
        server.look_away();
    }
    // Around the calibration target at these fractions of the screen.
    static Rect target(double x, double y) {
        return {int(screen_size().width * x) - 10, int(screen_size().height * y) - 10, 20, 20};
    }

    ScriptedEyeTribe server{util_bin_filename("EyeTribe.exe"), scratch("script")};
    std::unique_ptr<Board> board;
    PageLayout layout;
    Preferences preferences;
    std::optional<Program> program;
};

TEST_F(ByGaze, ASteadyGazeSpeaksACellUnlessTheUserRests) {
    play();
    Listener listener;
    ASSERT_TRUE(chooses(APPLE_CELL, APPLE));
    EXPECT_TRUE(listener.wait_for_sound(150ms));
    const Rect in_state_window{screen_size().width - 16, screen_size().height - 106, 2, 2};
    EXPECT_TRUE(wait_for_color(in_state_window, SEEN));

    look_at(PAUSE_CELL);
    run_for(3s);
    look_at(BANANA_CELL);
    run_for(2s);
    EXPECT_FALSE(find_color(*layout.bar, BANANA));

    server.look_at({screen_size().width * 0.5, screen_size().height * 0.85});
    run_for(3s);
    EXPECT_TRUE(chooses(BANANA_CELL, BANANA));
}

// Longer than the seven heartbeats that the program waits for, after which it ends the server and starts another.
TEST_F(ByGaze, ComesBackByItselfAfterTheServerFallsSilent) {
    play();
    ASSERT_TRUE(chooses(APPLE_CELL, APPLE));
    server.fall_silent();
    run_for(9s);
    EXPECT_TRUE(chooses(BANANA_CELL, BANANA));
}

// What the script started holds the port until it is killed. A terminal open on the script is no server.
TEST_F(ByGaze, ComesBackByItselfAfterTheChildOfAServerScriptHangs) {
    server.start_through_script();
    Process reader({"tail", "-f", server.program});
    play();
    ASSERT_TRUE(chooses(APPLE_CELL, APPLE));
    server.hang();
    run_for(9s);
    EXPECT_TRUE(chooses(BANANA_CELL, BANANA));
    EXPECT_TRUE(reader.running());
}

// A wrapper in the server's place says nothing of what it becomes: the user's own server.py in another folder, and
// the user's other Python programs, are none of the program's business.
TEST_F(ByGaze, EndsNoneOfTheUsersOwnProgramsWhenAWrapperStartsTheServer) {
    const SystemPath system_path;
    server.start_through_python(scratch("tracker"));
    const Path elsewhere = scratch("elsewhere");
    make_folder(elsewhere);
    ASSERT_TRUE(util_set_file_contents(elsewhere / "server.py", "import time\ntime.sleep(60)\n"));
    Process own({"sh", "-c", "cd '" + elsewhere.string() + "' && exec python3 server.py"});
    Process other({"python3", "-c", "import time; time.sleep(60)"});
    ASSERT_TRUE(run_until([&] { return command_line(std::stoi(own.id())) == "python3 server.py "; }));
    play();
    EXPECT_TRUE(chooses(APPLE_CELL, APPLE));
    EXPECT_TRUE(own.running() && other.running());
}

// A run that is killed cannot end its server. The next run ends it with all that it started, also when it no longer
// heeds the polite signal, and also when a wrapper started it.
TEST_F(ByGaze, AServerLeftByAKilledRunIsEndedAtTheNextStart) {
    const SystemPath system_path;
    for (const bool wrapped : {false, true}) {
        const Path tracker = scratch("tracker");
        const Path binary = wrapped ? server.start_through_python(tracker) : server.program;
        play();
        ASSERT_TRUE(chooses(APPLE_CELL, APPLE)) << wrapped;
        std::vector<pid_t> left = processes_running(binary);
        if (wrapped)
            left.push_back(pid_in(tracker / "python.pid"));
        ASSERT_EQ(left.size(), wrapped ? 2u : 1u);
        server.hang();
        ASSERT_TRUE(run_until([&] { return !server.busy(); }));
        program->send_signal(SIGKILL);
        ASSERT_TRUE(program->ends_by(SIGKILL));
        program.reset();
        run_for(500ms);
        EXPECT_TRUE(std::ranges::all_of(left, lives)) << wrapped;

        play();
        EXPECT_TRUE(run_until([&] { return std::ranges::none_of(left, lives); })) << wrapped;
        EXPECT_TRUE(chooses(BANANA_CELL, BANANA)) << wrapped;
        program.reset();
    }
}

// Asked to end from outside (by `kill` or the end of the desktop session, by its terminal closing, or by Ctrl+C
// there), the program ends its server with all that the server started, also one that heeds no polite signal and
// would outlive its client, and also from inside a dialog. It leaves the board's working copy as a crash does.
TEST_F(ByGaze, EndsItsServerWhenAskedToEndFromOutside) {
    const SystemPath system_path;
    const Path tracker = scratch("tracker");
    server.start_through_python(tracker);
    const Path working_copies = util_app_temp_filename().parent_path();
    const std::string apple = board->page_list.home_page()->cell_at(0, APPLE_CELL)->picture()->id();
    const struct {
        int signal;
        bool in_dialog;
    } cases[] = {{SIGTERM, false}, {SIGHUP, false}, {SIGINT, false}, {SIGTERM, true}};
    for (const auto& [signal, in_dialog] : cases) {
        SCOPED_TRACE(string_printf("%s%s", strsignal(signal), in_dialog ? " in a dialog" : ""));
        remove_path(tracker / "python.pid");
        const std::vector<Path> before = list_folder(working_copies);
        play();
        const pid_t group = pid_in(tracker / "python.pid");
        ASSERT_TRUE(chooses(APPLE_CELL, APPLE));
        if (in_dialog) {
            const Rect in_state_window{screen_size().width - 16, screen_size().height - 106, 2, 2};
            ASSERT_TRUE(wait_for_color(in_state_window, SEEN));
            xdotool(
                string_printf("mousemove %d %d click --repeat 2 --delay 50 1", in_state_window.x, in_state_window.y));
            ASSERT_TRUE(program->shows_title("Gaze control"));
        }
        server.hang();
        ASSERT_TRUE(run_until([&] { return !server.busy(); }));

        program->send_signal(signal);
        EXPECT_TRUE(program->ends_by(signal));
        EXPECT_TRUE(run_until([&] { return !group_lives(group); }, 2s));
        const auto kept = [&] {
            for (const Path& process : list_folder(working_copies))
                if (!std::ranges::count(before, process))
                    for (const Path& copy : list_folder(process))
                        if (file_exists(copy / apple))
                            return true;
            return false;
        };
        EXPECT_TRUE(kept());
        program.reset();
        xdotool("mousemove 0 0");
    }
}

TEST_F(ByGaze, LeavesAnotherUsersServerAlone) {
    if (getuid() != 0)
        GTEST_SKIP() << "Only root can start a program as another user";
    // Its folder, which the other user can read, gives it a port of its own.
    char name[] = "/tmp/koralu-other-user.XXXXXX";
    const Path folder = mkdtemp(name);
    const Finally removing([&] { remove_path(folder); });
    make_folder(folder / "orders");
    ASSERT_TRUE(util_set_file_contents(folder / "port", "0"));
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    Process other({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "env",
                   "SCRIPTED_EYE_TRIBE=" + folder.string(), server.program});
    if (!run_until([&] { return std::ranges::count(processes_running(server.program), std::stoi(other.id())); }, 5s))
        GTEST_SKIP() << "The other user cannot reach " << server.program;
    play();
    EXPECT_TRUE(chooses(APPLE_CELL, APPLE));
    EXPECT_TRUE(other.running());
}

TEST_F(ByGaze, InLockedPlayTheCalibrationSettingsAskForThePasswordAboveTheGazeDialog) {
    Settings settings = seasoned_settings();
    ASSERT_TRUE(settings.set_lock_edit_mode_password("key"));
    install(settings, preferences);
    play_as_installed();
    const Rect in_state_window{screen_size().width - 16, screen_size().height - 106, 2, 2};
    server.look_at({screen_size().width * 0.5, screen_size().height * 0.85});
    ASSERT_TRUE(wait_for_color(in_state_window, SEEN));
    xdotool(string_printf("mousemove %d %d click --repeat 2 --delay 50 1", in_state_window.x, in_state_window.y));
    ASSERT_TRUE(program->shows_title("Gaze control"));
    const Rect dialog = program->active_window();
    // The pencil beside "Calibrate".
    xdotool(string_printf("mousemove %d %d click 1", dialog.x + dialog.width - 49, dialog.y + dialog.height - 89));
    ASSERT_TRUE(program->shows_title("Password"));
    EXPECT_EQ(program->owner_of_active(), "Gaze control");
    // Clicked, the dialog stays below.
    xdotool(string_printf("mousemove %d %d click 1", dialog.x + 20, dialog.y + 20));
    run_for(500ms);
    const std::vector<std::string> stack = program->stacked_titles();
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(std::vector(stack.end() - 2, stack.end()), (std::vector<std::string>{"Gaze control", "Password"}));
    xdotool("type key");
    xdotool("key Return");
    EXPECT_TRUE(program->shows_title("Gaze control calibration"));
}

TEST_F(ByGaze, IsTheEyeTribesInANewProfile) {
    install(seasoned_settings());
    ASSERT_TRUE(util_set_file_contents(preferences_filename(Users().active_user_name()),
                                       "[Access]\naccess_gaze_enabled=true\n"));
    play_as_installed();
    EXPECT_TRUE(run_until([&] { return !server.requests().empty(); }));
    EXPECT_TRUE(chooses(APPLE_CELL, APPLE));
}

TEST_F(ByGaze, ACalibrationShowsItsTargetsAndResultsAndGivesThePageBack) {
    play();
    start_calibration();
    EXPECT_TRUE(wait_for_color(target(0.5, 0.5), SAMPLING));
    EXPECT_TRUE(wait_for_color(target(0.1, 0.1), SAMPLING));
    EXPECT_TRUE(wait_for_color(target(0.9, 0.9), VALID));
    EXPECT_TRUE(chooses(APPLE_CELL, APPLE));
}

TEST_F(ByGaze, ACalibrationThatFailsGivesThePageBack) {
    play();
    for (int attempt = 0; attempt < 4; ++attempt)
        server.refuse("pointstart", 500);
    start_calibration();
    EXPECT_TRUE(chooses(APPLE_CELL, APPLE));

    start_calibration();
    ASSERT_TRUE(wait_for_color(target(0.5, 0.5), SAMPLING));
    server.send("{\"category\":[garbage");
    server.hang_up();
    EXPECT_TRUE(chooses(BANANA_CELL, BANANA));
}

} // namespace
} // namespace koralu::test
