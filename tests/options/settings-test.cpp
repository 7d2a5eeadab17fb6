/*
 * Drives the settings and users dialogs as a person would and checks what they leave in memory and
 * on disk. Each fixture opens its dialog on the rig's player while a list of steps answers the
 * windows. The steps are taken in the order in which windows open, so a click that opens a second
 * window is followed in the list by that window's answer. Runs within one test share the same
 * player and files, so later ones start from what earlier ones kept.
 */
#include "config/start-on-boot.h"
#include "dialogs/options/settings.h"
#include "dialogs/options/users.h"
#include "options-rig.h"

namespace koralu::test {
namespace {

struct SettingsDialog : EditorRig {
    Settings& settings = player.settings;

    void run(std::initializer_list<DialogAnswers::Step> steps) {
        DialogAnswers answers(steps);
        dlg_settings(player, nullptr);
    }
};

// Typing starts at the end of whatever the entry shows. The keys are captured by copy because the
// step runs after this function has returned.
DialogAnswers::Step type_password(const std::string& keys) {
    return [=](Gtk::Dialog& dialog) {
        find<UiEntry>(dialog).grab_focus();
        xdotool("key End " + keys + " Return");
    };
}

TEST_F(SettingsDialog, TheLockIsKeptUntilItsEntryIsEdited) {
    // The cases build on each other: no keys after "xyzzy" must keep it, "a b c" must then give
    // "abc" and not "xyzzyabc", and one BackSpace must clear the whole password, not leave "ab".
    const std::pair<const char*, const char*> cases[] = {
        {"space x y z z y space", "xyzzy"}, {"", "xyzzy"}, {"a b c", "abc"}, {"BackSpace", ""}, {"space", ""}};
    for (const auto& [keys, password] : cases) {
        run({type_password(keys)});
        EXPECT_TRUE(settings.check_lock_edit_mode_password(password)) << keys;
        EXPECT_EQ(read_file(settings_filename())->find("xyzzy"), std::string::npos);
    }
}

TEST_F(SettingsDialog, OnlyOkKeepsAnythingAndItSparesWhatWasWrittenMeanwhile) {
    const auto edit = [this](Gtk::Dialog& dialog) {
        test::choose(dialog, "Galego");
        click(dialog, "Start program when the computer boots");
        test::choose(dialog, "Connection");
        click(dialog, "Use proxy server");
        find_all<UiEntry>(dialog).at(1)->set_text("8081x");
        // Written straight to the settings while the dialog is open, so OK must not put back the
        // value from when it opened.
        settings.last_update_check = 7;
    };
    run({on_page("General", edit, "Cancel")});
    EXPECT_FALSE(settings.use_proxy || get_start_on_boot() || file_exists(settings_filename()));

    // Cancel did not undo the direct write. Back at 0, the value differs from the 7 written
    // midway, so a stale copy saved by OK would show.
    settings.last_update_check = 0;
    run({on_page("General", edit), read_and("Restart the application")});
    EXPECT_TRUE(settings.use_proxy && get_start_on_boot() && file_exists(settings_filename()));
    EXPECT_EQ(settings.language(), I18nLang::GL);
    EXPECT_EQ(settings.proxy_port(), 8081);
    EXPECT_EQ(settings.last_update_check(), 7);

    run({on_page("General", press("Start program when the computer boots"))});
    EXPECT_FALSE(get_start_on_boot());
}

TEST_F(SettingsDialog, AStyleGoesWithItsFileEvenOnCancel) {
    ASSERT_TRUE(player.board().style->save_user_style("Mine"));
    const auto delete_last = [](Gtk::Dialog& dialog) {
        UiTreeView& list = page_list(dialog);
        // The saved style is expected in the last row, after the presets. The question is answered
        // before this returns, so the row can be checked at once.
        delete_row(list, int(list.rows().size()) - 1);
        EXPECT_NE(list.rows().back().text, "Mine");
    };
    run({on_page("Styles", delete_last, "Cancel"), read_and("Are you sure you want to delete style 'Mine'?", "Yes")});
    EXPECT_TRUE(BoardStyle::available_styles().back().is_preset);
}

struct UsersDialog : EditorRig {
    Users& users = player.users;

    void run(std::initializer_list<DialogAnswers::Step> steps) {
        DialogAnswers answers(steps);
        dlg_users(users, nullptr, player.settings);
    }
};

void pick_first_picture(Gtk::Dialog& dialog) {
    find<UiIconView>(dialog).selected = 0;
    click(dialog, "OK");
}

TEST_F(UsersDialog, ANewUserNeedsAFreePlainNameAndAPicture) {
    run({work(press("Add user")), enter("Ana"), press("Cancel")});
    EXPECT_EQ(users.user_list().size(), 1u);

    run({[](Gtk::Dialog& dialog) {
             EXPECT_FALSE(find(dialog, "Remove").is_sensitive());
             click(dialog, "Add user");
             click(dialog, "Switch to this user");
         },
         enter("User"), read_and("A user with that name"), enter("../Ana"), read_and("That name cannot"), enter("Ana"),
         pick_first_picture});
    // A newly built Users has to find the switch too, not just the object that the dialog was
    // given.
    EXPECT_EQ(Users().active_user_name()(), "Ana");
    EXPECT_TRUE(file_exists(user_picture_filename("Ana")));
}

TEST_F(UsersDialog, OpensOnTheActiveUserWhereverItIsListed) {
    ASSERT_EQ(users.create_user("Ana"), UserResult::DONE);
    users.set_active_user("Ana");
    run({work([](Gtk::Dialog& dialog) {
        const auto& view = find<UiIconView>(dialog);
        EXPECT_EQ(view.rows().at(view.selected).text, "Ana");
        EXPECT_FALSE(find(dialog, "Remove").is_sensitive());
    })});
}

TEST_F(UsersDialog, RowsFollowTheFoldersAndClosingSwitchesNobody) {
    ASSERT_EQ(users.create_user("Ana"), UserResult::DONE);
    ASSERT_TRUE(util_set_file_contents(profile_filename("Ana", "notes"), "notes"));
    // A plain file where the profile folder would go makes the first rename fail, so the list must
    // still say Ana.
    ASSERT_TRUE(util_set_file_contents(profile_filename("Blocked"), "no folder"));
    run({work([](Gtk::Dialog& dialog) {
             auto& view = find<UiIconView>(dialog);
             test::choose(dialog, "Ana");
             click(dialog, "Rename");
             EXPECT_EQ(texts_of(view), (Texts{"User", "Ana"}));
             click(dialog, "Rename");
             EXPECT_EQ(texts_of(view), (Texts{"User", "Eva"}));
         }),
         enter("Blocked"), read_and("Could not create"), enter("Eva")});
    EXPECT_EQ(users.active_user_name()(), "User");

    run({work([](Gtk::Dialog& dialog) {
             test::choose(dialog, "Eva");
             click(dialog, "Remove");
             EXPECT_EQ(texts_of(find<UiIconView>(dialog)), Texts{"User"});
         }),
         [](Gtk::Dialog& box) {
             const std::vector<UiLabel*> labels = find_all<UiLabel>(box);
             EXPECT_EQ(text_of(*labels.at(1)).rfind("The user's notes, dictionary and calibrations", 0), 0u);
             screenshot(box, "remove-user");
             click(box, "Yes");
         }});
    EXPECT_FALSE(file_exists(profile_filename("Eva")));
}

} // namespace
} // namespace koralu::test
