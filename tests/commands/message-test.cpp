/*
 * Plays through messages as a user makes them, with commands and chosen cells acting on a whole
 * player. What is said or typed goes into the bar, and live cells in the top row show predictions,
 * notes or answers that depend on it, on the user and on the page of results reached so far. The
 * tests therefore look at two things: the text of the bar and the captions of the cells, joined by
 * "|". The grammar kept by the player links cells too, as a pronoun changes how the verb cells
 * read.
 */
#include "bar/notes.h"
#include "commands/message.h"
#include "language/conjugation/conjugation.h"
#include "language/dictionary.h"
#include "rig.h"
#include "support/pixels.h"
#include "support/tone.h"

namespace koralu::test {
namespace {

struct Message : Rig {
    void wait_for_dictionary() {
        ASSERT_TRUE(run_until([&] { return !player.dictionary.loading(); }));
    }
    // Places a cell in the top row that says its text and carries the grammar used for
    // conjugation. Tests refine the returned cell further.
    Cell& put_word(int col, const std::string& text, ConjugationGrammarCategory category, I18nLang lang) {
        Cell& cell = put_cell(0, col, text, {command("CmdSay")});
        cell.fixed_text()->grammar_category = category;
        cell.fixed_text()->lang = lang;
        return cell;
    }
    // Each note is made from the whole bar, which is cleared afterwards so that the next note does
    // not begin with this one.
    void save_notes(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            say(text);
            run("CmdSaveNote");
            run("CmdClearBar");
        }
    }
};

TEST_F(Message, IsBuiltReadAndTakenBack) {
    run("CmdSay");
    say("");
    say("two\nlines");
    for (const char* letter : {"c", "a", "r"})
        type(letter);
    run("CmdBackspaceBar");
    // The empty text leaves no trace, the line break has become a blank, and the backspace took
    // only the last of the typed letters.
    EXPECT_EQ(player.bar.text(), "caption two lines ca");

    run("CmdReadBar");
    EXPECT_TRUE(speech->is_speaking());
    // Clearing is allowed during the reading, unlike adding or deleting words.
    run("CmdClearBar");
    EXPECT_EQ(player.bar.text(), "");
}

TEST_F(Message, ASoundIsPlayedInPlaceOfTheVoiceEvenWithoutWords) {
    player.preferences.comm_read_message = true;
    // Has no text at all, so the sound alone must set the bar speaking, and the voice gets
    // nothing.
    const auto bell = std::make_shared<CmdSay>();
    bell->use_cell_text = false;
    bell->use_sound = true;
    bell->sound = Sound::from_file(tone(100ms), false);
    start(bell);
    EXPECT_TRUE(player.bar.speaking());
    EXPECT_TRUE(speech->spoken.empty());
}

TEST_F(Message, PredictionsArePagedThroughAndCompleteTheWordAlsoDuringSpeech) {
    wait_for_dictionary();
    for (const char* word : {"ñqc", "ñqB", "ñqa"})
        player.dictionary.add(word);
    player.preferences.predicted_text_format = PreferencesPredictFormat::SENTENCE;
    // Keeps the offer to add the typed word out of the cells, which then hold predictions only.
    player.preferences.allow_add_to_dictionary = false;
    player.preferences.comm_read_message = true;
    put_live_cells("TextContentTextPredict", 2);

    say("see");
    type("ñq");
    // Three words in two cells make two pages, and paging on from the last leads back to the
    // first. After four steps the first page is shown again, with "Ñqb" in the second cell.
    for (const char* expected : {"Ñqa|Ñqb", "Ñqc|", "Ñqa|Ñqb", "Ñqc|"}) {
        EXPECT_EQ(captions(2), expected);
        run("CmdShowMoreTextPredict");
    }
    ASSERT_TRUE(player.bar.speaking());
    choose(top(1));
    EXPECT_EQ(player.bar.text(), "see Ñqb");
    choose(top(1)); // It is empty now, and must not take the word away.
    EXPECT_EQ(player.bar.text(), "see Ñqb");
}

TEST_F(Message, AChosenPhraseTakesTheWordsTypedOfItAndStandsOnce) {
    wait_for_dictionary();
    for (const char* phrase : {"mi dispiace", "до свидания", "lo egin", "egin dut"})
        player.dictionary.add(phrase);
    player.preferences.allow_add_to_dictionary = false;
    put_live_cells("TextContentTextPredict", 2);

    // "+" chooses the first prediction, as the end of the steps does.
    const struct {
        // "disp" finds the phrase by its second word. "ti" does not begin that phrase and stays,
        // followed by its typed blank and the one between tokens. In the last case "lo egin" is
        // chosen first and then gives up "egin" to "egin dut".
        const char* steps;
        const char* text;
    } cases[] = {
        {"mi |disp", "mi dispiace"},     {"до |свид", "до свидания"}, {"disp", "mi dispiace"},
        {"ti |disp", "ti  mi dispiace"}, {"lo|+|du", "lo egin dut"},
    };
    for (const auto& [steps, text] : cases) {
        run("CmdClearBar");
        for (const std::string& step : string_split(steps, '|')) {
            if (step == "+")
                choose(top(0));
            else
                type(step);
        }
        choose(top(0));
        EXPECT_EQ(player.bar.text(), text) << steps;
    }
}

TEST_F(Message, EachUserSeesOnlyTheirOwnWordsAndNotes) {
    const std::string first = player.users.active_user_name();
    ASSERT_EQ(player.users.create_user("Ana"), UserResult::DONE);
    const auto become = [&](const std::string& name) {
        run("CmdSwitchUser", {{"user_name", name}});
        wait_for_dictionary();
    };
    put_live_cells("TextContentTextPredict", 2);
    top(1).text_content = Registry<TextContent>::create("TextContentNotes");
    become("Ana");
    player.preferences.comm_read_message = false;
    save_notes({"hers"});
    become(first);
    player.preferences.comm_read_message = false;
    save_notes({"one", "two"});
    // One cell shows one note, so this leads on to "two". A change of user must begin with the
    // first note again.
    run("CmdShowMoreNotes");

    type("zorbl");
    EXPECT_EQ(captions(2), "+zorbl|two");
    // Choosing the offer, marked with "+", both completes the message and teaches the word to this
    // user.
    choose(top(0));
    EXPECT_EQ(player.bar.text(), "zorbl");

    type("zorb");
    become("Ana");
    // The open "zorb" outlasts the change of user, but the word learnt before is not known here,
    // so it is offered as new.
    EXPECT_EQ(captions(2), "+zorb|hers");
    // A user that does not exist changes nothing. After the return "zorbl" is predicted, where the
    // other user only had an offer.
    become("Nobody");
    become(first);
    EXPECT_EQ(captions(2), "zorbl|one");
}

TEST_F(Message, APronounConjugatesTheVerbsUntilOneIsSaid) {
    using enum I18nLang;
    for (const auto& [lang, verb, form] : {std::tuple{EN, "be", "are"},
                                           {ES, "querer", "queremos"},
                                           {CA, "fer", "fem"},
                                           {GL, "ir", "imos"},
                                           {PT, "ser", "somos"},
                                           {IT, "avere", "abbiamo"}}) {
        Cell& we = put_word(0, "we", ConjugationGrammarCategory::NOUN, lang);
        // Only the number is set; the verb forms expected above are all first person plural.
        we.fixed_text()->noun_number = ConjugationNumber::PLURAL;
        Cell& doing = put_word(1, verb, ConjugationGrammarCategory::VERB, lang);
        run("CmdClearBar");
        choose(we);
        choose(doing);
        EXPECT_EQ(player.bar.text(), std::string("we ") + form);
        // Once the verb has been said, its cell shows the infinitive again.
        EXPECT_EQ(doing.text(), verb);
    }
}

TEST_F(Message, AChosenTenseOutlastsAPronounAndIsNotShownToTheEditor) {
    Cell& she = put_word(0, "she", ConjugationGrammarCategory::NOUN, I18nLang::EN);
    she.fixed_text()->noun_person = ConjugationPerson::THIRD;
    put_word(1, "be", ConjugationGrammarCategory::VERB, I18nLang::EN);

    run("CmdConjugate",
        {{"change_tense", "true"}, {"tense", "past_simple"}, {"change_number", "true"}, {"number", "plural"}});
    EXPECT_EQ(captions(2), "she|were");
    // With this off, choosing the pronoun leaves the plural alone. Switched on, it brings the
    // third person singular, and the past tense stays: "was".
    player.preferences.conjugate_to_cell_grammar = false;
    choose(she);
    EXPECT_EQ(captions(2), "she|were");
    player.preferences.conjugate_to_cell_grammar = true;
    choose(she);
    EXPECT_EQ(captions(2), "she|was");
    player.set_edit_mode(true);
    EXPECT_EQ(captions(2), "she|be");
}

TEST_F(Message, AVerbCellShowsTheVerbsAnewOnlyWhileTheCellsSteerTheGrammar) {
    put_word(0, "she", ConjugationGrammarCategory::IGNORE, I18nLang::EN);
    Cell& be = put_word(1, "be", ConjugationGrammarCategory::VERB, I18nLang::EN);
    player.preferences.conjugate_auto_back_to_infinitive = false;
    // Set directly on the player, which does not refresh the captions. They change only when a
    // chosen cell makes them.
    player.conjugation.person = ConjugationPerson::THIRD;
    player.conjugation.tense = ConjugationTense::INDICATIVE_PAST_SIMPLE;

    player.preferences.conjugate_to_cell_grammar = false;
    choose(be);
    EXPECT_EQ(captions(2), "she|be");
    player.preferences.conjugate_to_cell_grammar = true;
    choose(be);
    EXPECT_EQ(captions(2), "she|was");
}

TEST_F(Message, NotesArePagedThroughSaidAndDeleted) {
    put_live_cells("TextContentNotes", 2);
    save_notes({"a", "b", "c"});
    EXPECT_EQ(captions(2), "a|b");
    run("CmdShowMoreNotes");
    EXPECT_EQ(captions(2), "c|");
    choose(top(0));
    // This cell is empty on the second page, so choosing it adds nothing.
    choose(top(1));
    EXPECT_EQ(player.bar.text(), "c");
    run("CmdShowMoreNotes");

    // The command makes the next chosen note be deleted instead of said, and a second call takes
    // that back. So "b" is said, and "a" is deleted only after the third call.
    run("CmdDeleteNote");
    run("CmdDeleteNote");
    choose(top(1));
    run("CmdDeleteNote");
    choose(top(0));
    EXPECT_EQ(player.bar.text(), "c b");
    EXPECT_EQ(captions(2), "b|c");
    run("CmdDeleteAllNotes");
    EXPECT_EQ(captions(2), "|");

    save_notes({"a", "b", "c"});
    // Deleting while the second page is shown must also lead back to the first, or the new note
    // "d" would not be seen.
    run("CmdShowMoreNotes");
    run("CmdDeleteAllNotes");
    save_notes({"d"});
    EXPECT_EQ(captions(2), "d|");
}

TEST_F(Message, AnswersShowTheirPicturesAndTheEditorOnlyAPlaceholder) {
    put_live_cells("TextContentAnswers", 1);
    const Picture red = plain_picture(0xFF0000);
    Cell& yes = put_cell(1, 0, "yes", {command("CmdSaveAnswer")});
    yes.picture = red;
    choose(yes);
    // Run outside the "yes" cell, the command saves a second answer, "caption", which has no
    // picture.
    run("CmdSaveAnswer");
    EXPECT_EQ(captions(1), "yes");
    EXPECT_EQ(top(0).picture(), red);
    run("CmdShowMoreAnswers");
    EXPECT_EQ(captions(1), "caption");
    EXPECT_FALSE(top(0).picture());
    run("CmdDeleteAllAnswers");
    EXPECT_EQ(captions(1), "");

    player.set_edit_mode(true);
    EXPECT_EQ(captions(1), "Answer");
    EXPECT_TRUE(top(0).text_alpha() && top(0).picture());
}

TEST_F(Message, AnswersKeepTheirPicturesWhenAnotherBoardOpens) {
    put_live_cells("TextContentAnswers", 1);
    // Saved before the "yes" cell is added, so the other board has no copy of its picture.
    ASSERT_EQ(player.board().save_to_file(scratch("other.koralu")), BoardResult::OK);
    // Only the answer keeps the picture.
    put_cell(1, 0, "yes", {command("CmdSaveAnswer")}).picture = plain_picture(0xFF0000);
    choose(*player.page().cell_at(1, 0));

    ASSERT_TRUE(player.open_board(scratch("other.koralu"), false));
    EXPECT_EQ(captions(1), "yes");
    // Loads the picture from its file, which must still exist now that the first board is closed.
    // A missing picture gives an empty image, and the check below stops the test there.
    const Pixbuf shown = top(0).picture() ? load_pixbuf(top(0).picture()->media().file) : Pixbuf();
    ASSERT_TRUE(shown);
    EXPECT_EQ(pixel_at(image_from_pixbuf(shown), 5, 5), "FF0000FF");
}

} // namespace
} // namespace koralu::test
