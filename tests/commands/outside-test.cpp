#include "rig.h"

#include <regex>

namespace koralu::test {
namespace {

// For the commands that reach beyond the program. The scratch folder comes first on PATH.
struct Outside : Rig {
    Outside() { Glib::setenv("PATH", scratch().native() + ":" + former_path); }
    ~Outside() override {
        Glib::setenv("PATH", former_path);
        remove_path(values_file.parent_path());
    }

    static Path put_program(const std::string& name) {
        const Path file = scratch(name);
        EXPECT_TRUE(util_set_file_contents(file, R"(#!/bin/sh
printf '[%s]' "$@" > "$0.new" && mv "$0.new" "$(dirname "$0")/arguments")"));
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        return file;
    }
    // Of the program that was started last.
    static std::string take_arguments() {
        const Path file = scratch("arguments");
        EXPECT_TRUE(run_until([&] { return file_exists(file); }));
        const Finally taken([&] { remove_path(file); });
        return read_file(file).value_or("");
    }

    void install_companion() {
        put_program("LintorLauncher.exe");
        ASSERT_TRUE(make_folder(values_file.parent_path()) &&
                    util_set_file_contents(values_file, "[Fenwa]\nown=kept\n"));
    }
    std::string values(std::initializer_list<const char*> keys) const {
        std::string found;
        for (const char* key : keys)
            found += KeyFile::load(values_file).value().get_string("Fenwa", key, "?") + ",";
        return found;
    }

    const std::string former_path = Glib::getenv("PATH");
    const Path values_file = Path(g_get_user_config_dir()) / "fenwa/settings";
};

TEST_F(Outside, AProgramGetsItsArgumentsWithoutAShell) {
    run("CmdShellExecute", {{"uri", put_program("my program")}, {"parameters", R"(-a "b c" $HOME;ls)"}});
    EXPECT_EQ(take_arguments(), "[-a][b c][$HOME;ls]");
}

TEST_F(Outside, ALinkedBoardOpensAfterBothWereMoved) {
    ASSERT_TRUE(make_folder(scratch("old/more")));
    player.page().name = "Linked";
    ASSERT_EQ(player.board().save_to_file(scratch("old/more/linked.koralu")), BoardResult::OK);
    player.page().name = "First";
    put_cell(0, 0, "open", {command("CmdOpenBoard", {{"filename", scratch("old/more/linked.koralu")}})});
    ASSERT_EQ(player.board().save_to_file(scratch("old/first.koralu")), BoardResult::OK);

    std::filesystem::rename(scratch("old"), scratch("new"));
    ASSERT_TRUE(player.open_board(scratch("new/first.koralu"), false));
    top(0).commands = {top(0).commands().at(0), std::make_shared<Probe>()};
    Probe::runs = 0;
    choose(top(0));
    EXPECT_EQ(player.page().name(), "Linked");
    // The cell of the closed board goes on with its chain.
    EXPECT_EQ(Probe::runs, 1);
    say("still here");
}

TEST_F(Outside, ABoardThatIsMissingOrWouldLoseChangesIsNotOpenedAndNobodyHasToAnswer) {
    ASSERT_EQ(player.board().save_to_file(scratch("other.koralu")), BoardResult::OK);
    player.page().name = "Changed";
    for (const auto& [name, modified] : {std::pair{"missing.koralu", false}, {"other.koralu", true}}) {
        player.board().modified = modified;
        const DialogAnswers answers{[&](Gtk::Dialog&) { clock.advance(8s); }};
        run("CmdOpenBoard", {{"filename", scratch(name)}});
        EXPECT_EQ(player.page().name(), "Changed");
    }
}

TEST_F(Outside, TheClipboardTakesTheMessageAndKeepsItWhenTheBarIsEmpty) {
    show_window();
    const auto clipboard = Gtk::Clipboard::get();
    say("good morning");
    run("CmdCopyToClipboard", {{"as_text", "false"}});
    EXPECT_TRUE(clipboard->wait_for_image());
    run("CmdCopyToClipboard");
    run("CmdClearBar");
    for (const char* as_text : {"true", "false"})
        run("CmdCopyToClipboard", {{"as_text", as_text}});
    EXPECT_EQ(clipboard->wait_for_text(), "good morning");
}

TEST_F(Outside, ACaptureStaysInItsFolderWhateverThePageIsCalled) {
    show_window();
    ASSERT_EQ(player.board().save_to_file(scratch("my.koralu")), BoardResult::OK);
    const Path captures = util_user_doc_filename("Captures") / player.users.active_user_name()();
    for (const std::string& name : {std::string("/../../up"), std::string(400, 'x')}) {
        remove_path(captures);
        player.page().name = name;
        run("CmdExportPdf");
        const Path file = list_folder(list_folder(captures).at(0) / "my.koralu").at(0);
        EXPECT_TRUE(
            std::regex_search(file.native(), std::regex(R"(/\d{4}_\d\d_\d\d/my\.koralu/\d\d_\d\d_\d\d-.+\.pdf$)")))
            << file;
        EXPECT_TRUE(read_file(file).value().starts_with("%PDF"));
    }

    remove_path(captures);
    ASSERT_TRUE(util_set_file_contents(captures, "in the way"));
    take_warnings();
    run("CmdExportPdf");
    const auto warnings = take_warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("Could not export the page to " + captures.string())) << warnings[0];
}

TEST_F(Outside, TheCompanionGetsTheAppAsOneArgument) {
    install_companion();
    run("CmdOpenApp");
    EXPECT_EQ(take_arguments(), "[--windowname=QZ][--integrated=KOR]");
    run("CmdOpenApp", {{"app", "a\" --close_all"}});
    EXPECT_EQ(take_arguments(), "[--fenwa_param=a\" --close_all][--windowname=QZ][--integrated=KOR]");
}

TEST_F(Outside, TheCompanionGetsTheMessageAndNeverAnEarlierPicture) {
    install_companion();
    show_window();
    for (const std::string message : {"call me", ""}) {
        run("CmdClearBar");
        say(message);
        run("CmdSendToApp");
        EXPECT_EQ(take_arguments(), "[--fenwa_param=continue][--windowname=QZ][--integrated=KOR][--symbol_Message]");
        EXPECT_EQ(values({"own", "LintorText"}), "kept," + message + ",");
        EXPECT_EQ(read_file(util_companion_filename("SymbolSentence.txt")), message);
        EXPECT_EQ(file_exists(util_companion_filename("SymbolSentence.png")), !message.empty());
    }
}

TEST_F(Outside, TheCompanionGetsTheAccessMethodOnlyIfThatIsShared) {
    install_companion();
    Preferences& preferences = player.preferences;
    const auto shared = [&] {
        preferences.changed.emit();
        if (player.settings.set_app_settings) {
            EXPECT_EQ(take_arguments(), "[--close_all]");
        }
        return values({"inputDevice", "accessMode", "mouseActivation", "Scanning_Pattern", "Scanning_MaxLoops",
                       "Scanning_Mode", "Scanning_ProgressTime"});
    };
    EXPECT_EQ(shared(), "?,?,?,?,?,?,?,");
    player.settings.set_app_settings = true;
    EXPECT_EQ(shared(), "click,,Click,ByCells,2,Press,2,");
    preferences.access_gaze_enabled = true;
    EXPECT_EQ(shared(), "eyeGaze,m2,,ByCells,2,Press,2,");
    preferences.access_mode = PreferencesAccessMode::SCANNING;
    preferences.scan_order = PreferencesScanOrder::COLS_ROWS;
    preferences.scan_cycles = PreferencesScanCycles::NEVER;
    preferences.scan_sequential = true;
    preferences.scan_sequential_time = 1.1;
    EXPECT_EQ(shared(), "switch,m6,,ByRows,0,Automatic,1.1,");
}

} // namespace
} // namespace koralu::test
