#include "commands/message.h"
#include "commands/music.h"
#include "pickers/pages.h"
#include "player/undo-history.h"
#include "rig.h"
#include "support/tone.h"
#include "text-content/date-time.h"

#include <regex>

namespace koralu::test {
namespace {

using Edit = DialogAnswers::Step;

Edit enter(const std::string& hint, const std::string& text) {
    return [=](Gtk::Dialog& dialog) { find<UiEntry>(dialog, hint).set_text(text); };
}
Edit pick(const std::string& row) {
    return [=](Gtk::Dialog& dialog) {
        choose(dialog, row);
        run_pending();
    };
}

// A new jump leads nowhere until its page is picked.
Edit pick_page(const std::string& name) {
    return [=](Gtk::Dialog& dialog) {
        const DialogAnswers answers{[&](Gtk::Dialog& pages) {
            choose(pages, name);
            click(pages, "OK");
        }};
        click(dialog, ui_leads_nowhere());
    };
}

struct Case {
    std::string type_name;
    std::vector<Edit> edits;
    std::string keys; // As the board file has them afterwards.
    std::string description = {};
};

const Case CASES[] = {
    {"CmdSay",
     {press("Use cell text (caption)"), enter("Message", "hi"), press("Use cell image")},
     "use_cell_text=false;text=hi;use_cell_image=false;use_sound=false;",
     "Say 'hi'"},
    {"CmdType",
     {press("Use cell text (caption)"), enter("Letter", " ")},
     "use_cell_text=false;letters=\\s;use_cell_image=true;",
     "Type '(space)'"},
    {"CmdJump", {pick_page("Home")}, "page_index=0;wait_speak_done=true;", "Jump to page 'Home'"},
    {"CmdJumpBack", {press("Wait until done speaking")}, "wait_speak_done=false;", "Jump back"},
    {"CmdJumpHome", {press("Wait until done speaking")}, "wait_speak_done=false;", "Jump home"},
    {"CmdJumpNext", {press("Wait until done speaking")}, "wait_speak_done=false;", "Jump to next page"},
    {"CmdJumpPrev", {press("Wait until done speaking")}, "wait_speak_done=false;", "Jump to previous page"},
    {"CmdConjugate",
     {press("Change person"), pick("Third"), press("Change tense"), pick("More..."),
      pick(conjugation_tense_name_with_example(ConjugationTense::GERUND))},
     "change_person=true;person=third;change_number=false;number=singular;change_tense=true;tense=gerund;",
     "Conjugate in third person gerund"},
    {"CmdPlayMusic",
     {press("Specific song"), press("If music is playing, pause")},
     "from_music_folder=false;pause=true;resume=false;",
     "Play music"},
    {"CmdSwitchUser", {pick("Ana")}, "user_name=Ana;", "Switch to Ana"},
    {"CmdGhostCell", {press("Hide completely")}, "hide_completely=true;", "Hide cell"},
    {"CmdShellExecute",
     {enter("Enter a path, program name or URL", "game"), enter("Parameters", "-x")},
     "parameters=-x;uri=game;uri_is_relative=false;",
     "Launch game -x"},
    {"CmdOpenBoard",
     {enter("Enter the board path", "/far/b.koralu")},
     "filename=/far/b.koralu;filename_is_relative=false;",
     "Open /far/b.koralu"},
    {"CmdCopyToClipboard", {press("Copy as image")}, "as_text=false;", "Copy to clipboard as image"},
    {"CmdSms", {enter("Number", "555")}, "use_message_bar=true;text=caption;phone_number=555;", "Send SMS to 555"},
    {"CmdShare", {press("Share as image")}, "as_text=false;", "Share as image"},
    {"CmdOpenApp", {pick("Google Meet")}, "app=googlemeet;", "Open Google Meet"},
    {"TextContentStatic",
     {pick("Noun/Pronoun"), pick("Plural")},
     "text=;lang=en;grammar_category=noun;noun_person=first;noun_number=plural;"},
    {"TextContentDateTime", {press("Show date")}, "show_date=true;show_time=true;"},
};

// All but the first, which names the class.
std::string stored_keys(const auto& subject) {
    BoardBoardFile file;
    subject.save_to_file(file, "Group");
    const std::string data = file.key_file.to_data();
    return string_replace(data.substr(data.find('\n', data.find(subject.type().type_name)) + 1), "\n", ";");
}

struct CellSettings : Rig {
    CellSettings() { player.set_edit_mode(true); }

    template <class Subject> void cancel_then_accept(Subject& subject, Cell& cell, const Case& one) {
        for (const bool accepted : {false, true}) {
            const std::string before = stored_keys(subject);
            player.board().modified = false;
            const DialogAnswers answers{[&](Gtk::Dialog& dialog) {
                for (const Edit& edit : one.edits)
                    edit(dialog);
                if (accepted)
                    screenshot(dialog, one.type_name);
                click(dialog, accepted ? "OK" : "Cancel");
            }};
            EXPECT_EQ(subject.configure(player, player.window, cell), accepted);
            EXPECT_EQ(stored_keys(subject), accepted ? one.keys : before);
            EXPECT_EQ(player.board().modified(), accepted);
        }
    }

    static Edit choose_file(const Path& file) {
        return [=](Gtk::Dialog& dialog) {
            auto* chooser = GTK_FILE_CHOOSER(dialog.gobj());
            gtk_file_chooser_set_filename(chooser, file.c_str());
            EXPECT_TRUE(run_until([&] { return take_string(gtk_file_chooser_get_filename(chooser)) == file; }));
            dialog.response(Gtk::RESPONSE_ACCEPT);
        };
    }
};

TEST_F(CellSettings, ChangeOnlyWithOkCanBeUndoneAndSurviveSaving) {
    ASSERT_EQ(player.users.create_user("Ana"), UserResult::DONE);
    for (const Case& one : CASES) {
        SCOPED_TRACE(one.type_name);
        Cell& cell = *player.add_page_full(one.type_name).cell_at(1, 1);
        cell.disabled = false;
        cell.set_fixed_text("caption");
        const auto command = Registry<Command>::create(one.type_name);
        if (command)
            cell.add_command(command);
        else
            cell.text_content = Registry<TextContent>::create(one.type_name);

        const std::string before = keys_of(player.board());
        if (command) {
            cancel_then_accept(*command, cell, one);
            EXPECT_EQ(command->to_string(player, cell), one.description);
        } else {
            cancel_then_accept(*cell.text_content(), cell, one);
        }
        player.undo.undo();
        EXPECT_EQ(keys_of(player.board()), before);
        player.undo.redo();
    }

    Cell& all = put_cell(2, 2, "all");
    for (const auto& prototype : Registry<Command>::prototypes())
        all.add_command(prototype->clone());
    for (int col = 0; const auto& prototype : Registry<TextContent>::prototypes())
        put_cell(1, col++, "").text_content = prototype->clone();
    // What no dialog above chose: pictures, sounds and another page.
    auto say = std::make_shared<CmdSay>();
    say->use_cell_image = false;
    say->picture = plain_picture(0x00FF00);
    say->use_sound = true;
    say->sound = Sound::from_file(tone(100ms), true);
    auto music = std::make_shared<CmdPlayMusic>();
    music->from_music_folder = false;
    music->sound = Sound::from_file(tone(200ms), false);
    put_cell(2, 3, "more").commands = {say, music,
                                       command("CmdJump", {{"page_index", "2"}, {"wait_speak_done", "false"}})};
    Board reopened;
    ASSERT_EQ(player.board().save_to_file(scratch("all.koralu")), BoardResult::OK);
    ASSERT_EQ(reopened.load_from_file(scratch("all.koralu")), BoardResult::OK);
    EXPECT_EQ(keys_of(reopened), keys_of(player.board()));
    EXPECT_TRUE(std::regex_search(keys_of(reopened), std::regex(R"(picture=\w+\n.*\nuse_sound=true\nsound=\w+\n)"
                                                                R"((.*\n){5}from_music_folder=false\nsound=\w+\n)")));
}

TEST_F(CellSettings, WhatADialogDoesNotOfferIsKept) {
    Cell& cell = put_cell(0, 0, "caption");
    const auto typed = std::make_shared<CmdType>();
    typed->use_cell_text = typed->use_cell_image = false;
    typed->letters = "two\nlines";
    typed->picture = plain_picture(0xFF0000);
    for (const auto& one : Cell::Commands{typed, command("CmdOpenApp", {{"app", "disneyplus"}}),
                                          command("CmdConjugate", {{"tense", "subjunctive_present"}})}) {
        const std::string before = stored_keys(*one);
        const DialogAnswers answers{press("OK")};
        EXPECT_TRUE(one->configure(player, player.window, cell));
        EXPECT_EQ(stored_keys(*one), before);
    }
}

TEST_F(CellSettings, ASoundIsReplacedOnlyAfterYesAndByAReadableFile) {
    ASSERT_TRUE(util_copy_file(tone(500ms), scratch("new.wav")) && util_set_file_contents(scratch("empty.wav"), ""));
    Cell& cell = put_cell(0, 0, "caption");
    CmdPlayMusic music;
    music.from_music_folder = false;
    music.sound = Sound::from_file(tone(2500ms), true);
    const Edit load = [](Gtk::Dialog& dialog) {
        click(dialog, "Load sound file from my computer");
        click(dialog, "OK");
    };
    const auto result_of = [&](std::initializer_list<Edit> steps) {
        const DialogAnswers answers(steps);
        EXPECT_TRUE(music.configure(player, player.window, cell));
        return music.to_string(player, cell);
    };
    EXPECT_EQ(result_of({load, choose_file(scratch("new.wav")), press("No")}), "Play a recording (2.5s)");
    EXPECT_EQ(result_of({load, choose_file(scratch("empty.wav")), press("Yes"), press("OK")}),
              "Play a recording (2.5s)");
    EXPECT_EQ(result_of({load, choose_file(scratch("new.wav")), press("Yes")}), "Play new.wav (0.5s)");
}

TEST_F(CellSettings, ASoundThatIsNotInUseStaysOutOfTheFile) {
    CmdSay say;
    say.sound = Sound::from_file(tone(100ms), false);
    for (const bool used : {false, true}) {
        say.use_sound = used;
        EXPECT_EQ(stored_keys(say).find(";sound=") != std::string::npos, used);
    }
}

TEST_F(CellSettings, TheDateComesBeforeTheTime) {
    for (const auto& [date, time, pattern] :
         {std::tuple{true, true, R"(\d\d/\d\d/\d{4} \d\d:\d\d)"}, {false, true, R"(\d\d:\d\d)"}, {false, false, ""}}) {
        TextContentDateTime content;
        content.show_date = date;
        content.show_time = time;
        content.update_content(player, top(0));
        EXPECT_TRUE(std::regex_match(captions(1), std::regex(pattern))) << captions(1);
    }
}

TEST_F(CellSettings, AClockCellShowsEachNewMinuteAsItBegins) {
    // The test's clock starts half a minute into a minute.
    put_live_cells("TextContentDateTime", 1);
    for (const Duration before_the_turn : {29s, 59s}) {
        top(0).text = "stale";
        clock.advance(before_the_turn);
        EXPECT_EQ(captions(1), "stale");
        clock.advance(1050ms);
        EXPECT_NE(captions(1), "stale");
    }
}

} // namespace
} // namespace koralu::test
