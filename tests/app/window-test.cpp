/*
 * Runs the whole program on a test player and a real display, and checks what its main window,
 * boxes and files do when boards are opened, changed, saved, handed over and closed. The
 * MainWindow fixture keeps the boxes of a first start away; a test then calls start(), which waits
 * for the focus that the key strokes need. A box holds up the action that opens it, so its
 * DialogAnswers are set up before the trigger, one step for each box in order of appearance. A
 * star in the window's title stands for unsaved changes.
 */
#include "app/koralu.h"
#include "base/paths.h"
#include "player/grid-editor.h"
#include "player/undo-history.h"
#include "player/web-links.h"
#include "support/fake-classes.h"
#include "support/pixels.h"
#include "support/test-player.h"
#include "support/widgets.h"
#include "view/page-view.h"

#include <gtkmm/clipboard.h>

namespace koralu::test {
namespace {

struct MainWindow : testing::Test, TestPlayer {
    // Settles what could open a box or look for an update at the start, so that a test meets just
    // the boxes it asks for. Quitting is noted in a flag, which lets a test go on and look at it.
    MainWindow() {
        player.settings.first_run = false;
        player.settings.last_update_check = g_get_real_time();
        player.settings.show_welcome_dialog = false;
        player.quit_wanted.connect([this] { has_quit = true; });
    }

    void start(const Launch& launch = {}) {
        koralu.start(launch);
        EXPECT_TRUE(run_until([&] { return player.window.has_toplevel_focus(); }));
    }
    Path saved_board(const std::string& name) {
        EXPECT_EQ(make_board()->save_to_file(scratch(name)), BoardResult::OK);
        return scratch(name);
    }
    bool shows(const Path& file) { return player.board().filename()() == file; }
    bool title_becomes(const std::string& name) {
        return run_until([&] { return player.window.get_title() == name + " - Tivane Koralu"; });
    }
    void edit() { koralu.actions[GridEdit::INSERT_ROW_AFTER].trigger(); }
    std::string tabs() {
        // Lets pending work run first, so that the tabs have followed the pages. A space ends each
        // title, the last one too: "Home A B ".
        run_pending();
        std::string titles;
        for (UiNotebookTab* tab : find_all<UiNotebookTab>(player.window))
            titles += tab->title() + " ";
        return titles;
    }
    DialogAnswers::Step wait_it_out(const std::string& text) {
        // Gives no answer: the eight seconds alone have to end the box.
        return [this, text](Gtk::Dialog& box) {
            find<UiLabel>(box, text);
            clock.advance(8s);
        };
    }

    Koralu koralu{player};
    bool has_quit = false;
};

TEST_F(MainWindow, KeysEditTheGridOnlyInEditModeAndTheActionsKeepUp) {
    start({saved_board("a.koralu")});
    EXPECT_TRUE(title_becomes("a.koralu"));
    xdotool("key ctrl+alt+shift+c ctrl+shift+Down");
    EXPECT_TRUE(run_until([&] { return player.page().selected_cell()->area == GridArea{0, 1, 2, 1}; }));
    EXPECT_TRUE(title_becomes("a.koralu*"));
    EXPECT_EQ(koralu.actions[Action::UNDO].tooltip_text(), "Undo resize cell (Ctl+Z)");
    EXPECT_TRUE(koralu.actions[GridEdit::SHRINK_ROW].sensitive());
    xdotool("key ctrl+z ctrl+g");
    EXPECT_TRUE(title_becomes("a.koralu"));
    EXPECT_FALSE(koralu.actions[GridEdit::SHRINK_ROW].sensitive());

    // F5 goes to play mode, where the page gets more than 1070 pixels of height. The other two
    // keys must then do nothing: a step redone by ctrl+y would mark the board as modified.
    xdotool("key F5 ctrl+alt+c ctrl+y");
    EXPECT_TRUE(run_until([&] { return player.page_view.get_allocated_height() > 1070; }));
    EXPECT_FALSE(player.board().modified());
}

TEST_F(MainWindow, QuittingNeverLosesWorkThatWasToBeKept) {
    make_folder(scratch("folder"));
    const Path file = saved_board("folder/a.koralu");
    start({file});
    edit();
    // has_quit is not reset between the calls, so the one that quits has to be the last.
    const auto quit_with = [&](std::initializer_list<DialogAnswers::Step> steps) {
        DialogAnswers answers(steps);
        koralu.actions[Action::QUIT].trigger();
        return has_quit;
    };
    EXPECT_FALSE(quit_with({press("Cancel")}));
    EXPECT_FALSE(quit_with({send("key Escape")}));
    // Without its folder the board cannot be saved: Yes leads to the box of the failed save, and
    // after its OK the program must still be running.
    remove_path(scratch("folder"));
    EXPECT_FALSE(quit_with({press("Yes"), press("OK")}));
    make_folder(scratch("folder"));
    EXPECT_TRUE(quit_with({press("Yes")}));
    // Removing the folder took the file with it, so its being there proves that the last Yes saved
    // it.
    EXPECT_TRUE(file_exists(file));
}

// The box of a failed save: its message, and the reason with what to do.
DialogAnswers::Step reads_failure(const std::string& message, const std::string& reason) {
    // Copies its strings, as the step runs after this function has returned. The ASSERT ends the
    // step before labels[0] and labels[1] are read from a list that is too short.
    return [=](Gtk::Dialog& box) {
        const auto labels = find_all<UiLabel>(box);
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(text_of(*labels[0]), message);
        EXPECT_TRUE(text_of(*labels[1]).starts_with(reason + "\nThe board stays open: ")) << text_of(*labels[1]);
        EXPECT_NE(text_of(*labels[1]).find("Save board as…"), std::string::npos);
        click(box, "OK");
    };
}

// The memory stick is pulled out, the disk fills up, the file may not be changed.
TEST_F(MainWindow, AFailedSaveSaysWhyAndThatTheBoardStaysOpen) {
    const Path file = scratch("stick") / "a.koralu";
    make_folder(file.parent_path());
    ASSERT_EQ(make_board()->save_to_file(file), BoardResult::OK);
    start({file});
    const std::string created = "Could not create " + file.string();
    // cause makes the next save fail and mend takes that back. The first two change the file or
    // its folder for real; the other three let one step of writing fail, which needs no full disk,
    // locked card or second user.
    const struct {
        std::string message, reason;
        std::function<void()> cause, mend;
    } failures[]{
        {"Cannot overwrite " + file.string(), "The file is read-only.",
         [&] { std::filesystem::permissions(file, std::filesystem::perms::owner_read); },
         [&] { std::filesystem::permissions(file, std::filesystem::perms::owner_all); }},
        {created, "The folder is no longer there.", [&] { remove_path(file.parent_path()); },
         [&] { make_folder(file.parent_path()); }},
        {created, "The disk is full.", [] { set_write_fault([](WriteStep step) { return step == WriteStep::WRITE; }); },
         [] { set_write_fault({}); }},
        // As the system refuses a file on a locked memory card or a disc, and one in a folder of another user's.
        {created, "The disk is read-only.",
         [] { set_write_fault([](WriteStep step) { return step == WriteStep::CREATE; }, EROFS); },
         [] { set_write_fault({}); }},
        {created, "You have no permission to write there.",
         [] { set_write_fault([](WriteStep step) { return step == WriteStep::CREATE; }, EACCES); },
         [] { set_write_fault({}); }},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.reason);
        edit();
        failure.cause();
        {
            DialogAnswers answers{reads_failure(failure.message, failure.reason)};
            koralu.actions[Action::SAVE_BOARD].trigger();
        }
        failure.mend();
        // A failed save must not count as one, so the star stays even when its cause is gone.
        EXPECT_TRUE(title_becomes("a.koralu*"));
    }
    koralu.actions[Action::SAVE_BOARD].trigger();
    EXPECT_TRUE(title_becomes("a.koralu"));
}

// A backup or a folder-sync tool touches the board's file or copies it back as it was, or another program saves over
// it while this one packs the board, after the look before packing.
TEST_F(MainWindow, OnlyOtherBytesAreTakenForAnotherProgramsSaveAndSoAreThoseSavedWhileTheBoardIsPacked) {
    const Path file = saved_board("a.koralu");
    start({file});
    std::string theirs;
    int saves_over = 0;
    // An hour ahead is a new time even on a file system that keeps times coarsely; the bytes stay
    // as they are.
    const auto touch = [&] { std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + 1h); };
    const auto copy_back = [&] { ASSERT_TRUE(util_set_file_contents(file, read_file(file).value())); };
    // As many bytes as before, which only what they are tells apart.
    const auto save_over = [&] {
        theirs = read_file(file).value();
        // Flips one bit, at a new place each time: with 1000 bytes the first call changes byte 500
        // and the next byte 501. In the case that saves over twice, flipping the same place again
        // would bring back the bytes from before the first.
        theirs[theirs.size() / 2 + saves_over++] ^= 1;
        ASSERT_TRUE(util_set_file_contents(file, theirs));
    };
    std::function<void()> while_packed;
    Connections listening;
    listening += player.board().progress.connect([&](float level) {
        // The function is emptied before it is called, so it acts once in a save, however many
        // reports from 0.8 on follow.
        if (level >= 0.8f && while_packed)
            std::exchange(while_packed, nullptr)();
    });
    const auto answer = [](const char* button) -> DialogAnswers::Step {
        return [=](Gtk::Dialog& box) {
            find<UiLabel>(box, "The file has been changed by another program since it was opened.");
            click(box, button);
        };
    };

    // before runs ahead of the save and while_packed in the middle of it. answers names the button
    // for each box expected, so an empty list means that the save must not ask.
    const struct {
        const char* meanwhile;
        std::function<void()> before, while_packed;
        std::vector<const char*> answers;
    } cases[]{
        {"touched", touch, {}, {}},
        {"copied back as it was", copy_back, {}, {}},
        {"touched while packed", {}, touch, {}},
        {"saved over while packed, and kept", {}, save_over, {"_Cancel"}},
        {"saved over while packed, and replaced", {}, save_over, {"_Replace"}},
        {"saved over before and while packed, and kept", save_over, save_over, {"_Replace", "_Cancel"}},
    };
    for (const auto& meanwhile : cases) {
        SCOPED_TRACE(meanwhile.meanwhile);
        edit();
        if (meanwhile.before)
            meanwhile.before();
        while_packed = meanwhile.while_packed;
        theirs.clear();
        {
            std::vector<DialogAnswers::Step> steps;
            std::ranges::transform(meanwhile.answers, std::back_inserter(steps), answer);
            DialogAnswers answers(steps);
            koralu.actions[Action::SAVE_BOARD].trigger();
        }
        // A list that ends in _Cancel leaves the other program's bytes in place. The second save
        // then asks just once, since while_packed was emptied when it ran, and _Replace brings the
        // case to the same end as the others.
        if (std::string_view(meanwhile.answers.empty() ? "" : meanwhile.answers.back()) == "_Cancel") {
            EXPECT_TRUE(title_becomes("a.koralu*"));
            // Comparing inside EXPECT_TRUE keeps the bytes of two whole board files out of the
            // message of a failure.
            EXPECT_TRUE(read_file(file) == theirs) << "What the other program saved is kept.";
            DialogAnswers answers{answer("_Replace")};
            koralu.actions[Action::SAVE_BOARD].trigger();
        }
        EXPECT_TRUE(title_becomes("a.koralu"));
        EXPECT_FALSE(read_file(file) == theirs);
        Board saved;
        EXPECT_EQ(saved.load_from_file(file), BoardResult::OK) << "What was packed is what is put in place.";
    }
}

TEST_F(MainWindow, TheBoxOfLostPicturesAndSoundsSaysWhatEachPlaceLost) {
    const auto board = make_board();
    Page& food = *board->page_list.add_page("Food");
    Cell& tea = fill_cell(food, 0, 0, "tea");
    tea.picture = plain_picture(0x00FF00);
    ASSERT_TRUE(util_set_file_contents(scratch("tea.wav"), "RIFF"));
    auto& say = dynamic_cast<FakeSay&>(*tea.commands()[0]);
    say.sound = Sound::from_file(scratch("tea.wav"), false);
    fill_cell(food, 1, 2, "cup").picture = plain_picture(0x0000FF);
    // The milk gets the tea's sound, so one lost file has to be reported at two places.
    dynamic_cast<FakeSay&>(*fill_cell(food, 2, 0, "milk").commands()[0]).sound = say.sound();
    ASSERT_EQ(board->save_to_file(scratch("a.koralu")), BoardResult::OK);
    start({scratch("a.koralu")});
    // Done while the board is open: the sound's original and the saved board go, and below them
    // the copies in the media folder, so that the save finds the pictures and sounds nowhere on
    // the disk.
    for (const char* name : {"tea.wav", "a.koralu"})
        ASSERT_TRUE(remove_path(scratch(name)));
    for (const Path& copy : list_folder(player.board().media_folder->file("").parent_path()))
        ASSERT_TRUE(remove_path(copy));

    edit();
    DialogAnswers answers{[](Gtk::Dialog& box) {
        const std::string text = text_of(find<UiLabel>(box));
        // Cells count from 0 in the code and from 1 in the text: 1, 2 becomes row 2, column 3. The
        // line breaks at both ends make sure that the whole line is as expected, with nothing more
        // said of that place.
        for (const char* line :
             {"\nFood: row 1, column 1 (tea) – picture and sound\n", "\nFood: row 2, column 3 (cup) – picture\n",
              "\nFood: row 3, column 1 (milk) – sound\n"})
            EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
        click(box, "OK");
    }};
    koralu.actions[Action::SAVE_BOARD].trigger();
    // Lost pictures and sounds do not keep the rest of the board from being saved.
    EXPECT_TRUE(title_becomes("a.koralu"));
}

TEST_F(MainWindow, SavingAsAppendsTheSuffixToANameThatEndsInItOnlyInUpperCase) {
    start();
    edit();
    EXPECT_TRUE(title_becomes("New board*"));
    // The suffix is compared with its case, so x.KORALU does not count as having it and becomes
    // x.KORALU.koralu.
    DialogAnswers answers{save_as("x.KORALU")};
    koralu.actions[Action::SAVE_BOARD_AS].trigger();
    EXPECT_TRUE(file_exists(util_user_doc_filename("x.KORALU.koralu")));
    EXPECT_TRUE(title_becomes("x.KORALU.koralu"));
}

TEST_F(MainWindow, BoxesInPlayModeEndByThemselvesAndChangeNothing) {
    const Path broken = scratch("broken.koralu"), missing = scratch("missing.koralu");
    ASSERT_TRUE(util_set_file_contents(broken, "no board"));
    DialogAnswers answers{wait_it_out("Could not open " + missing.string()),
                          wait_it_out(broken.string() + " is not a valid Koralu board file"),
                          wait_it_out("Do you want to save the board before closing it?"), wait_it_out("")};
    start({missing, false});
    EXPECT_FALSE(player.edit_mode());
    put_cell(0, 0, "kept");
    // The board has changes from here on, yet open_board() reports the broken file without asking
    // about them. The question comes from confirm_close_board(), as the order of the steps above
    // shows.
    player.board().modified = true;
    EXPECT_FALSE(player.open_board(broken, false));
    // A question that nobody answers counts as a no to closing.
    EXPECT_FALSE(player.confirm_close_board());
    EXPECT_EQ(player.page().cell_at(0, 0)->text(), "kept");

    UiDialog notice(&player.window, "");
    notice.content.label("A notice");
    EXPECT_EQ(player.run_box(notice), UiDialog::CANCEL);
}

TEST_F(MainWindow, AHandOverWaitsForAnOpenDialog) {
    const Path file = saved_board("a.koralu");
    start();
    DialogAnswers answers{[&](Gtk::Dialog& about) {
        koralu.hand_over({file});
        run_for(300ms);
        EXPECT_FALSE(shows(file));
        about.response(UiDialog::CANCEL);
    }};
    koralu.actions[Action::HELP].trigger();
    EXPECT_TRUE(run_until([&] { return shows(file); }));
}

TEST_F(MainWindow, TheAboutBoxNamesTheProgramsLicence) {
    start();
    DialogAnswers answers{[&](Gtk::Dialog& about) {
        screenshot(about, "about");
        find<UiLabel>(about, "Version 1.9.2");
        find<UiLabel>(about, "Free software under the GNU General Public License, version 3 or later. The fonts, "
                             "pictures and word lists of others that it comes with keep their own licences.");
        about.response(UiDialog::CANCEL);
    }};
    koralu.actions[Action::HELP].trigger();
}

TEST_F(MainWindow, AHandOverToALockedBoardTakesThePasswordOnce) {
    const Path first = saved_board("a.koralu"), second = saved_board("b.koralu");
    ASSERT_TRUE(player.settings.set_lock_edit_mode_password("key"));
    player.settings.launch_board = true;
    player.settings.launch_board_filename = first;
    start();
    for (const std::string attempt : {"wrong", "key"}) {
        bool asked = false;
        DialogAnswers answers{[&](Gtk::Dialog& prompt) {
            // Becomes true only if the first board is still open in play mode when the prompt
            // appears, so the password comes before the change of boards.
            asked = shows(first) && !player.edit_mode();
            find<UiEntry>(prompt).set_text(attempt);
            click(prompt, "OK");
        }};
        koralu.hand_over({second});
        EXPECT_TRUE(run_until([&] { return asked; }));
    }
    // The wrong password changed nothing, and the second hand-over asked anew. The right one
    // brings both the board and edit mode with a single prompt, as a round has just one step.
    EXPECT_TRUE(shows(second) && player.edit_mode());
}

TEST_F(MainWindow, TabsFollowThePagesAndADragMakesANewHome) {
    start();
    PageList& pages = player.board().page_list;
    pages.add_page("A");
    player.set_page(*pages.add_page("B"));
    EXPECT_EQ(tabs(), "Home A B ");
    EXPECT_EQ(find<UiNotebook>(player.window).get_current_page(), 2);
    pages.page_from_name("A")->name = std::string("C");
    run_for(200ms);

    auto &dragged = find<UiNotebookTab>(player.window, "C"), &home = find<UiNotebookTab>(player.window, "Home");
    // A drag in small steps, each its own xdotool call: press, ten pixels to set it off, over to
    // Home, ten more pixels there, release. So there is movement to notice both at the start and
    // over the target.
    const std::string steps[] = {move_to(dragged) + "mousedown 1", move_to(dragged, Point{0, 10}), move_to(home),
                                 move_to(home, Point{0, 10}), "mouseup 1"};
    for (const std::string& step : steps)
        xdotool(step);
    EXPECT_TRUE(run_until([&] { return tabs() == "C Home B "; }));
    // The first page is the home page, so C becomes it at the front. The press on its tab has also
    // brought C on show in place of B.
    EXPECT_EQ(pages.home_page().get(), &player.page());

    // The page on show stays, and its tab with it.
    player.undo.undo();
    // Just the move is undone; the name C, given before it, stays.
    EXPECT_EQ(tabs(), "Home C B ");
    EXPECT_EQ(player.page().name(), "C");
    EXPECT_EQ(find<UiNotebook>(player.window).get_current_page(), 1);
}

TEST_F(MainWindow, TheWelcomeCanBeTurnedOffByClosingIt) {
    player.settings.show_welcome_dialog = true;
    DialogAnswers answers{[&](Gtk::Dialog& welcome) {
                              // Handed over while the welcome is open, this board must not be
                              // opened afterwards, unlike the one that waits for the About box
                              // above.
                              koralu.hand_over({saved_board("dropped.koralu")});
                              welcome.response(UiDialog::CANCEL);
                          },
                          press("Yes")};
    start();
    // Gives a board that was kept after all the time to open, so that the next check does not pass
    // too early.
    run_for(200ms);
    EXPECT_TRUE(shows({}));
    EXPECT_TRUE(read_file(util_config_filename("settings"))->find("show_welcome_dialog=false") != std::string::npos);
}

// A web site whose scheme nothing handles stands for a computer without a browser.
TEST_F(MainWindow, EveryWebLinkThatNoBrowserCanOpenSaysSoAndOffersItsAddressToCopy) {
    // Written before the start, so that it is there for whatever reads the site. An address is the
    // site followed by a path: unhandled: and /community/ give unhandled:/community/.
    ASSERT_TRUE(util_set_file_contents(util_config_filename("service"), "[Web]\nsite=unhandled:"));
    start();
    const auto offers = [](Gtk::Dialog& box, const std::string& address) {
        UiEntry& field = find<UiEntry>(box);
        EXPECT_EQ(field.get_text(), address);
        EXPECT_FALSE(field.get_editable());
        // Selecting and copying is what a user would do here; the clipboard proves that a field
        // which cannot be edited still allows it.
        field.select_region(0, -1);
        field.copy_clipboard();
        EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), address);
    };
    const std::pair<std::function<void()>, const char*> links[] = {
        {[&] { koralu.actions[Action::COMMUNITY].trigger(); }, "unhandled:/community/"},
        {[&] { koralu.actions[Action::GET_SYMBOLS].trigger(); }, "unhandled:/symbols/"},
        {[&] { koralu.actions[Action::SHARE_BOARD].trigger(); }, "unhandled:/share/?email="},
        {[&] { visit_web_page(player, WebPage::COMPANION); }, "unhandled:/lintor/"},
    };
    for (const auto& [follow, address] : links) {
        SCOPED_TRACE(address);
        DialogAnswers answers{[&](Gtk::Dialog& box) {
            find<UiLabel>(box, "No web browser could open this web page.");
            find<UiLabel>(box, "You can open its address in a web browser yourself:");
            offers(box, address);
            click(box, "OK");
        }};
        follow();
    }

    // The manual's box names its installed file, over the box that offered it.
    const Gtk::Window* about = nullptr;
    DialogAnswers answers{[&](Gtk::Dialog& dialog) {
                              about = &dialog;
                              click(dialog, "User manual");
                              dialog.response(UiDialog::CANCEL);
                          },
                          [&](Gtk::Dialog& box) {
                              EXPECT_EQ(box.get_transient_for(), about);
                              find<UiLabel>(box, "You can open its file in a web browser yourself:");
                              offers(box, util_data_filename("manual/index.html").string());
                              click(box, "OK");
                          }};
    koralu.actions[Action::HELP].trigger();
    // Four links from the list and the manual make five warnings, taken here in one go.
    EXPECT_EQ(take_warnings(), std::vector<std::string>(5, "Could not open a web page"));
}

TEST_F(MainWindow, ABoxAboutAWebLinkGoesByItselfInPlayMode) {
    ASSERT_TRUE(util_set_file_contents(util_config_filename("service"), "[Web]\nsite=unhandled:"));
    start();
    player.set_edit_mode(false);
    // The step presses no button: with edit mode off, time alone has to end the box, or
    // visit_web_page() would not return.
    DialogAnswers answers{wait_it_out("No web browser could open this web page.")};
    visit_web_page(player, WebPage::COMPANION);
    take_warnings();
}

} // namespace
} // namespace koralu::test
