/*
 * Tests what the program keeps between runs: the settings, the autostart entry and the window's
 * place and size. The tests write or save files, load them as a start of the program would, and
 * check the loaded objects and the files left behind, since loading may itself rewrite what it
 * finds. All these starts happen in one process, so state such as the locale carries over.
 */
#include "base/paths.h"
#include "base/text.h"
#include "config/folders.h"
#include "config/settings.h"
#include "config/start-on-boot.h"
#include "config/window-state.h"
#include "native/nwin.h"
#include "support/run-tests.h"

#include <gmock/gmock.h>

namespace koralu::test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Returns void because ASSERT_TRUE leaves the function with a bare return. A failure therefore
// ends put, but not the test that called it.
void put(const Path& file, std::string_view text) {
    make_folder(file.parent_path());
    ASSERT_TRUE(util_set_file_contents(file, text));
}

Settings restart() {
    Settings settings;
    settings.load_from_file();
    return settings;
}

Settings restart_with(const std::string& text) {
    put(util_config_filename("settings"), text);
    return restart();
}

std::string stored() {
    return read_file(util_config_filename("settings")).value_or("");
}

TEST(Settings, SurviveARestartWithLastingChooserIds) {
    Settings first = restart();
    EXPECT_EQ(stored(), "");
    // The number needs more than 32 bits and the path below has a letter outside ASCII, so
    // narrowing or a mangled encoding would show.
    first.last_update_check = 1'800'000'000'000'000;
    first.launch_board_filename = Path("/boards/día.koralu");
    ASSERT_TRUE(first.save_to_file());

    const Settings second = restart();
    EXPECT_EQ(second.last_update_check(), first.last_update_check());
    EXPECT_EQ(second.launch_board_filename(), first.launch_board_filename());
    EXPECT_NE(second.fc_guid_open_board(), second.fc_guid_export_notes());
    EXPECT_EQ(restart().fc_guid_open_board(), second.fc_guid_open_board());

    fs::permissions(util_config_filename("settings"), fs::perms(0400));
    EXPECT_FALSE(second.save_to_file());
}

TEST(Settings, AClearPasswordStillLocksButLeavesTheFile) {
    // The second password begins like an Argon2 hash yet is clear text, so that prefix alone must
    // not let it stay in the file.
    for (const std::string password : {"open sesame", "$argon2id$sesame"}) {
        restart_with("[General]\nlock_edit_mode_password=" + password);
        EXPECT_THAT(stored(), Not(HasSubstr("sesame")));
        EXPECT_EQ(fs::status(util_config_filename("settings")).permissions(), fs::perms(0600));

        Settings settings = restart();
        const auto hash = KeyFile::parse(stored())->get_string("General", "lock_edit_mode_password");
        EXPECT_TRUE(settings.check_lock_edit_mode_password(password));
        EXPECT_FALSE(settings.check_lock_edit_mode_password(hash));
        EXPECT_FALSE(settings.check_lock_edit_mode_password(""));
        ASSERT_TRUE(settings.set_lock_edit_mode_password("") && settings.save_to_file());
        EXPECT_FALSE(restart().has_lock_edit_mode_password());
    }
}

TEST(Settings, OnlyOurOwnDownloadIsRemovedAtStart) {
    for (const Path& file : {scratch("board"), update_download_filename("setup"), update_download_filename("sub/x"),
                             util_config_filename("users")})
        put(file, "x");
    fs::create_symlink(scratch(), update_download_filename("link"));
    // The flag says whether the file stays. The first lies outside the download folder, the next
    // two leave it through ".." and a symbolic link, and "sub" is a folder; only "setup" is a
    // plain file directly inside.
    const std::pair<Path, bool> cases[] = {{scratch("board"), true},
                                           {update_download_filename("../users"), true},
                                           {update_download_filename("link/board"), true},
                                           {update_download_filename("sub"), true},
                                           {update_download_filename("setup"), false}};
    for (const auto& [file, stays] : cases) {
        restart_with("[Updates]\ninstaller_filename=" + file.native());
        EXPECT_EQ(file_exists(file), stays) << file;
        // The entry is emptied even where the file stays.
        EXPECT_THAT(stored(), HasSubstr("installer_filename=\n"));
    }
}

TEST(Settings, TheLanguageNeedsNoLocaleAndStaysOutOfOtherPrograms) {
    put(scratch("eu.po"), "msgid \"User\"\nmsgstr \"Erabiltzailea\"\n");
    make_folder(scratch("eu/LC_MESSAGES"));
    ASSERT_EQ(std::system(("cd " + scratch().native() + " && msgfmt eu.po -o eu/LC_MESSAGES/koralu.mo").c_str()), 0);
    // In the C locale gettext by itself translates nothing, so the translation below must come
    // from the language setting.
    std::setlocale(LC_ALL, "C");

    restart_with("[General]\nlanguage=eu");
    bindtextdomain("koralu", scratch().c_str());
    EXPECT_STREQ(_("User"), "Erabiltzailea");
    EXPECT_THAT(nwin_child_environment(), Not(Contains(testing::EndsWith("=eu"))));

    restart_with("[General]\nlanguage=xx");
    EXPECT_STREQ(_("User"), "User");
}

TEST(StartOnBoot, FollowsAMovedProgramAndRespectsTheDesktopsSwitch) {
    const Path entry = Path(g_get_user_config_dir()) / "autostart/koralu.desktop";
    // Hidden=true marks a desktop entry as switched off, so the program does not count as starting
    // although the file exists.
    put(entry, "[Desktop Entry]\nExec=/old/koralu\nHidden=true");
    restart();
    EXPECT_FALSE(get_start_on_boot());

    put(entry, "[Desktop Entry]\nExec=/old/koralu");
    restart();
    EXPECT_THAT(*read_file(entry), HasSubstr("/test-config\"\n"));
    EXPECT_TRUE(set_start_on_boot(false));
    EXPECT_FALSE(file_exists(entry));
}

TEST(StartOnBoot, AnyProgramNameStaysOneArgument) {
    const std::string program = R"(/my "apps"/$HOME `id` 100%f\'/koralu)";
    const std::string line = desktop_exec_line(program);
    EXPECT_THAT(line, HasSubstr("100%%f"));
    // Doubled percent signs belong to desktop entries, not to shell quoting, so they are undone
    // before the shell rules split the line.
    const std::vector<std::string> arguments = Glib::shell_parse_argv(string_replace(line, "%%", "%"));
    EXPECT_THAT(arguments, testing::ElementsAre(program));
}

TEST(WindowState, IsCentredAtFirstThenRememberedUnlessAbsurd) {
    EXPECT_FALSE(WindowState::load({1499, 900}).has_position());
    WindowState state = WindowState::load({1920, 1080});
    // (1920 - 1500) / 2 = 210 and (1080 - 800) / 2 = 140, for a window of 1500 by 800. The screen
    // of 1499 above is one too narrow for it.
    EXPECT_EQ(std::pair(state.window_x(), state.window_y()), std::pair(210, 140));

    state.window_width = 900;
    state.window_height = 0;
    state.last_used_style_name = "../settings";
    ASSERT_TRUE(state.save());
    state = WindowState::load({800, 600});
    // The saved 210 and 900 come back even on this smaller screen, while the height of 0 gives way
    // to 800.
    EXPECT_EQ(std::tuple(state.window_x(), state.window_width(), state.window_height()), std::tuple(210, 900, 800));
    EXPECT_EQ(state.last_used_style_name(), "aac");
}

} // namespace
} // namespace koralu::test
