/*
 * Drives a Bar with no voice, screen or real time behind it, and checks its text, its picture, its
 * predictions and what it sends out to be heard. Steps given to enter() become tokens in the bar,
 * which hands phrases and sounds to a Recorder, each under an id. Nothing ends by itself there: a
 * test calls finish() to report the end of the last item, and the bar then goes on to the next
 * one. The preferences, the dictionary, the page style and the clock are shared with the bar, so a
 * test changes them in place and the bar goes by the new values.
 */
#include "bar/bar.h"
#include "bar/notes.h"
#include "base/text.h"
#include "config/preferences.h"
#include "language/dictionary.h"
#include "language/word-file.h"
#include "support/fake-classes.h"
#include "support/main-loop.h"
#include "support/manual-clock.h"
#include "support/pixels.h"
#include "support/run-tests.h"

#include <gmock/gmock.h>

namespace koralu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Texts = std::vector<std::string>;
using enum BarTokenType;
using enum PreferencesCommMode;

// Writes down a mark as "^" and a sound as its name in brackets.
struct Recorder : BarOutput {
    // One call makes one entry in heard, however many phrases it brings, so "^hola ^que " is a
    // single utterance with two marks.
    void speak(const std::vector<Phrase>& phrases, int id) override {
        std::string& text = heard.emplace_back();
        for (const Phrase& phrase : phrases)
            text += (phrase.mark ? "^" : "") + phrase.text;
        last = phrases;
        last_id = id;
    }
    void play(const Sound& sound, int id) override {
        heard.push_back("(" + sound.src_filename() + ")");
        last_id = id;
    }

    // Reports that the voice has come to a phrase of the last utterance. at() and value() throw
    // for a phrase that was not spoken or has no mark, so a wrong index cannot pass unnoticed.
    void reach(int phrase) { marked.emit(last_id, last.at(phrase).mark.value()); }
    // The id is copied, because a listener may start the next item during the emission, and
    // speak() or play() then overwrites last_id.
    void finish() { ended.emit(int{last_id}); }

    Texts heard;
    std::vector<Phrase> last;
    int last_id = 0;
};

class MessageBar : public testing::Test {
protected:
    // The pixel positions in the tests count on this size: in a scrolled bar x = 379 still belongs
    // to a picture and x = 381 to the margin.
    static constexpr Size SIZE{400, 120};

    MessageBar() {
        // Additions are silent unless a test asks for them, so that the bar is not left speaking,
        // a state in which it refuses some changes.
        preferences.comm_read_message = false;
        bar.set_page(page);
        bar.allocate(style, SIZE, 1);
    }

    // Steps are parted by "|". One that opens with "=" is a word, "<" is a backspace, "~" a sound, and any other
    // is typed.
    void enter(const std::string& steps) {
        for (const std::string& step : string_split(steps, '|')) {
            if (step == "<")
                bar.backspace();
            else if (step == "~")
                bar.add("ring", {}, AUDIO, Sound({}, "bell", false));
            else if (step.starts_with('='))
                bar.add(step.substr(1), {}, WORDS);
            else
                bar.add(step, {}, LETTERS);
        }
    }

    // Ends one item after another until the bar is silent, then hands over what was heard and
    // empties the record for the next round. The limit of 100 turns a bar that never stops into a
    // failure instead of an endless loop.
    Texts hear_out() {
        for (int items = 0; bar.speaking() && items < 100; ++items)
            output.finish();
        EXPECT_FALSE(bar.speaking());
        return std::exchange(output.heard, {});
    }

    // Goes through a real word file, always of the same name, and runs the main loop until the
    // dictionary has loaded it. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    void load_words(const Texts& words) {
        ASSERT_TRUE(write_user_word_file(scratch("words"), words));
        dictionary.load(I18nLang::EN, scratch("words"));
        ASSERT_TRUE(run_until([&] { return !dictionary.loading(); }));
    }

    // Draws the bar afresh at the clock's present time and gives one pixel as RRGGBBAA, so opaque
    // red is "FF0000FF".
    std::string shown_at(int x, int y) const {
        const Image image = make_image(SIZE);
        bar.draw(Cairo::Context::create(image));
        return pixel_at(image, x, y);
    }

    // The order of these members matters: the page comes from the board, the style is a reference
    // into the page, and the bar is built from the members above it and destroyed before them.
    const std::unique_ptr<Board> board = make_board();
    const std::shared_ptr<Page> page = board->page_list.home_page();
    PageStyle& style = *page->style();
    Preferences preferences;
    Dictionary dictionary;
    Recorder output;
    ManualClock clock;
    Bar bar{preferences, dictionary, output, clock};
};

TEST_F(MessageBar, LettersJoinUntilTheWordEndsAndGoOneByOne) {
    // A comma joins the word before it and closes it, so "que" starts a new one. A chosen word is
    // closed from the start, which gives "yo s", and a backspace takes it whole. A typed word
    // loses one character at a time, also when that is the two bytes of "ñ". Backspaces on an
    // empty bar do nothing, and a sound or an empty word adds no blank to the text.
    const std::pair<const char*, const char*> cases[] = {
        {"ho|la", "hola"},        {"l'|a", "l'a"},  {"hola|,|que", "hola, que"},
        {"=yo|s", "yo s"},        {"a|ñ|<", "a"},   {"=yo|ñ|<|s", "yo s"},
        {"=yo|=tú eres|<", "yo"}, {"a|<|<|b", "b"}, {"=hola|~|=|=que", "hola que"},
    };
    for (const auto& [steps, text] : cases) {
        bar.clear();
        enter(steps);
        EXPECT_EQ(bar.text(), text) << steps;
    }
    EXPECT_THAT(output.heard, IsEmpty());
}

TEST_F(MessageBar, AdditionsAreReadAsThePreferencesSay) {
    // With whole words a typed word waits until something closes it: "h|i" is silent, a blank
    // brings "hi ", and a chosen word has "hi" read first. A full stop stays with its word, as
    // "hi.". The elided "l'" is not read alone before "eau". Without whole words each letter is
    // heard, and then the finished word as well.
    const struct {
        bool whole_words;
        const char* steps;
        Texts heard;
    } cases[] = {
        {true, "h|i", {}},
        {true, "h|i| ", {"hi "}},
        {false, "h|i| ", {"h", "i", "hi ", " "}},
        {true, "h|i|=you", {"hi", "you"}},
        {true, "h|i|.|=you", {"hi.", "you"}},
        {true, "l|'|=eau", {"eau"}},
        {true, "=a|~|=b", {"a", "(bell)", "b"}},
    };
    preferences.comm_read_message = true;
    for (const auto& [whole_words, steps, heard] : cases) {
        bar.clear();
        preferences.comm_read_whole_words = whole_words;
        enter(steps);
        EXPECT_EQ(hear_out(), heard) << steps;
    }

    // A bar of no height is enough for a word to be read, even with the reading of additions
    // switched off.
    preferences.comm_read_message = false;
    style.bar_height = 0;
    enter("=unseen");
    EXPECT_THAT(hear_out(), ElementsAre("unseen"));
}

TEST_F(MessageBar, TheWholeMessageIsReadInOrderAndCannotChangeMeanwhile) {
    enter("=hola|=que|~|=tal|~");
    // The second call must not start the message again, and the changes after it are refused as
    // long as the reading lasts. Words between two sounds go out as one utterance with a mark for
    // each.
    bar.read_all();
    bar.read_all();
    enter("=no|<");
    bar.remove_last();
    EXPECT_THAT(hear_out(), ElementsAre("^hola ^que ", "(bell)", "^tal ", "(bell)"));
    EXPECT_EQ(bar.text(), "hola que tal");
}

TEST_F(MessageBar, ASoundTokenWithoutASoundEndsByItself) {
    bar.add("mute", {}, AUDIO);
    enter("=after");
    bar.read_all();
    // The output is given nothing to play for "mute" and so cannot report its end. The bar has to
    // move on by itself, which needs a turn of the main loop.
    run_pending();
    EXPECT_THAT(hear_out(), ElementsAre("^after "));
}

TEST_F(MessageBar, DirectModeEmptiesTheBarOnlyAtTheEndOfItsOwnItem) {
    preferences.comm_mode = DIRECT;
    enter("=old");
    // Kept in order to report the end of "old" after "new" has begun, as a voice may do when it is
    // cut off. Only the end that carries the id of the current item may empty the bar.
    const int old_id = output.last_id;
    bar.clear();
    EXPECT_FALSE(bar.speaking());

    enter("=new");
    output.ended.emit(old_id);
    EXPECT_TRUE(bar.speaking());
    EXPECT_EQ(bar.text(), "new");
    output.finish();
    EXPECT_FALSE(bar.speaking());
    EXPECT_EQ(bar.text(), "");
}

TEST_F(MessageBar, WhoeverWaitsForTheEndCanSpeakAtOnce) {
    preferences.comm_read_message = true;
    for (const auto mode : {PICTS_TEXT, DIRECT}) {
        preferences.comm_mode = mode;
        enter("=first");
        if (mode != DIRECT) {
            hear_out();
            bar.read_all();
        }
        // The listener runs while the end of "first" is still being handled, so the bar must be
        // done with that item before it gives notice. Otherwise it would wipe out "second" or take
        // it for finished.
        sigc::connection waiting = bar.speaking().changed.connect([&] {
            // Comes first because enter() changes speaking() again, which would call this listener
            // once more from within itself.
            waiting.disconnect();
            enter("=second");
        });
        output.finish();
        EXPECT_TRUE(bar.speaking());
        EXPECT_THAT(bar.text(), testing::EndsWith("second"));
        EXPECT_EQ(hear_out().back(), "second");
    }
}

TEST_F(MessageBar, APredictionReplacesThePartialWordWhileItsLettersAreBeingRead) {
    preferences.comm_read_message = true;
    preferences.comm_read_whole_words = false;
    // The backspace is refused, since the letters are still being read.
    enter("w|a|<");
    EXPECT_EQ(bar.text(), "wa");
    // Unlike during read_all(), the open word can be removed while additions are being read. It
    // goes whole, so the bar ends with "water" and not "wa water".
    bar.remove_last();
    enter("=water");
    EXPECT_EQ(bar.text(), "water");
    EXPECT_THAT(hear_out(), ElementsAre("w", "a", "water"));
}

TEST_F(MessageBar, APhraseTakesTheWordsBeforeItThatBeginItAndNoOthers) {
    // make_way_for() takes the open word and, before it, the words that begin the phrase. "Ciao!
    // |Mi |disp" loses "Mi" and "disp", as case does not count, nor do accents or the shape of an
    // apostrophe. "voglio |b" loses only "b", because "ti voglio bene" does not begin with
    // "voglio". A comma or a sound in between also stops the match, and an invalid byte in the
    // part that stays is left as it is.
    const struct {
        const char* steps;
        const char* phrase;
        const char* text;
    } cases[] = {
        {"mi |disp", "mi dispiace", "mi dispiace"},
        {"Ciao! |Mi |disp", "mi dispiace", "Ciao! mi dispiace"},
        {"=mi| |disp", "mi dispiace", "mi dispiace"},
        {"=ti voglio|b", "ti voglio bene", "ti voglio bene"},
        {"ti |voglio |b", "ti voglio bene", "ti voglio bene"},
        {"voglio |b", "ti voglio bene", "voglio ti voglio bene"},
        {"no |no |n", "no no no", "no no no"},
        {"mi,| |disp", "mi dispiace", "mi, mi dispiace"},
        {"mi |~|disp", "mi dispiace", "mi mi dispiace"},
        // A chosen phrase loses its last words, as folded as typed ones are, and keeps the rest.
        {"=lo egin|du", "egin dut", "lo egin dut"},
        {"=hitz egin| |du", "egin du", "hitz egin du"},
        {"=Korrika EGIN|du", "egin duzu", "Korrika egin duzu"},
        {"=gaur lo egin|d", "lo egin dut", "gaur lo egin dut"},
        {"=dov'è l’amico|m", "l'amico mio", "dov'è l'amico mio"},
        {"=è perchè|n", "perché no", "è perché no"},
        {"lo egin |du", "egin dut", "lo egin dut"},
        {"=lo egin,|du", "egin dut", "lo egin, egin dut"},
        {"=egin lo|du", "egin dut", "egin lo egin dut"},
        {"=lo\xF0 egin|du", "egin dut", "lo\xF0 egin dut"},
    };
    // The text has a blank for each typed one, and one more between two tokens.
    const auto words_of = [](std::string text) {
        // One pass may leave a pair behind: three blanks become two, which the next pass makes
        // one.
        while (text.find("  ") != std::string::npos)
            text = string_replace(text, "  ", " ");
        return text;
    };
    for (const auto& [steps, phrase, text] : cases) {
        bar.clear();
        enter(steps);
        // This only removes; the phrase itself is added by the step after it.
        bar.make_way_for(phrase);
        enter(std::string("=") + phrase);
        EXPECT_EQ(words_of(bar.text()), text) << steps;
    }

    // A picture without words stays where it was.
    bar.clear();
    bar.add("", plain_picture(0xFF0000), WORDS);
    // The token has no text, so the width of the image is what tells whether it is still there.
    const int picture_only = bar.images()->get_width();
    enter("mi |disp");
    bar.make_way_for("mi dispiace");
    EXPECT_EQ(bar.text(), "");
    EXPECT_EQ(bar.images()->get_width(), picture_only);
}

TEST_F(MessageBar, AChosenPhraseThatLosesItsLastWordsKeepsItsPictureAndIsHeardOnce) {
    preferences.comm_mode = PICTS;
    preferences.comm_read_message = true;
    bar.add("lo egin", plain_picture(0xFF0000), WORDS);
    enter("du");
    bar.make_way_for("egin dut"); // While "lo egin" is being said.
    enter("=egin dut");
    EXPECT_EQ(bar.text(), "lo egin dut");
    EXPECT_THAT(hear_out(), ElementsAre("lo egin", "egin dut"));
    // The token was cut while it was being said, which did not repeat it. Read again, it is just
    // "lo".
    bar.read_all();
    EXPECT_THAT(hear_out(), ElementsAre("^lo ^egin dut "));

    bar.remove_last();
    EXPECT_EQ(bar.text(), "lo");
    EXPECT_EQ(pixel_at(image_from_pixbuf(bar.images()), 25, 60), "FF0000FF");
}

TEST_F(MessageBar, PredictsTheOpenWordAndOffersToAddANewOne) {
    load_words({"zqxab", "zqxac", "zqxb", "zqxdd"});
    // An offer of -1 means none; otherwise it is the place of the typed word among the
    // predictions. "zqxa" finds zqxab and zqxac and is offered behind them, at 2. "zqx" finds four
    // words, and in four cells its offer takes the last one, at 3. Nothing is offered for a word
    // already known, in capitals or not, for a closed word, for the two letters "zq", or where
    // "zqxdd" fills the only cell.
    const struct {
        const char* steps;
        int n_cells;
        std::size_t n_words;
        int offer;
    } cases[] = {
        {"zqxa", 4, 2, 2},  {"zqx", 4, 4, 3},    {"zqx", 3, 4, 4},    {"zqxd", 1, 1, -1}, {"zqxz", 1, 0, 0},
        {"zq", 5, 4, -1},   {"zqx| ", 4, 0, -1}, {"=zqx", 4, 0, -1},  {"zqx", 0, 0, -1},  {"zqxab|<", 4, 2, 2},
        {"zqxb", 4, 1, -1}, {"ZQXB", 4, 1, -1},  {"zqxab", 4, 1, -1},
    };
    for (const auto& [steps, n_cells, n_words, offer] : cases) {
        bar.clear();
        // The offset starts at 7 to show that typing leads back to the first predictions.
        page->text_predict = {n_cells, 7};
        enter(steps);
        EXPECT_EQ(bar.prediction().words.size(), n_words) << steps;
        EXPECT_EQ(bar.prediction().word_to_add_index, offer) << steps;
        EXPECT_EQ(page->text_predict.offset, 0);
    }
}

TEST_F(MessageBar, NoPredictionOutlastsItsUserOrItsMessage) {
    page->text_predict.n_cells = 4;
    load_words({"zqxmine"});
    enter("zqx");
    Texts shown;
    // Reads the prediction inside the notice, so it must already be the new one when the signal
    // goes out.
    bar.prediction_changed.connect([&] { shown = bar.prediction().words; });
    // Nothing is typed after this: the change of dictionary alone has to renew the words for the
    // "zqx" that is still open.
    load_words({"zqxyours"});
    EXPECT_THAT(shown, ElementsAre("zqxyours"));

    // Between two pages the words wait, but nothing is offered for adding.
    ASSERT_EQ(bar.prediction().word_to_add, "zqx");
    bar.set_page(nullptr);
    bar.add("m", {}, LETTERS);
    EXPECT_THAT(bar.prediction().words, ElementsAre("zqxyours"));
    EXPECT_EQ(bar.prediction().word_to_add, "");
    EXPECT_EQ(bar.prediction().word_to_add_index, -1);

    // With a page set again, clearing the message drops the words that had been waiting.
    bar.set_page(board->page_list.add_page("next"));
    bar.clear();
    EXPECT_THAT(bar.prediction().words, IsEmpty());
}

TEST_F(MessageBar, EachModeShowsItsPartOfAToken) {
    // Leaves the bar in the given mode with this token alone, which the pixel checks at the end
    // rely on. Without an image the width counts as 0.
    const auto width_with = [&](PreferencesCommMode mode, const char* text, std::optional<Picture> picture) {
        preferences.comm_mode = mode;
        bar.clear();
        bar.add(text, std::move(picture), WORDS);
        return bar.images() ? bar.images()->get_width() : 0;
    };
    const Picture picture = plain_picture(0xFF0000);
    // The long caption adds nothing to the width here. In TEXT the picture adds nothing either,
    // and in PICTS a token without a picture shows its word instead.
    EXPECT_EQ(width_with(PICTS, "a very long caption", picture), 19 + 100 + 20);
    EXPECT_EQ(width_with(TEXT, "word", picture), width_with(PICTS, "word", {}));
    EXPECT_EQ(width_with(PICTS_TEXT, "", {}), 0);

    // The caption is wider than the picture, which stands centred over it: red in the middle,
    // background near the left edge.
    const int middle = width_with(PICTS_TEXT, "a very long caption", picture) / 2;
    EXPECT_EQ(shown_at(middle, 20), "FF0000FF");
    EXPECT_EQ(shown_at(25, 20), "FAFAFAFF");
}

TEST_F(MessageBar, ScrollsToWhatMattersAndThenRests) {
    preferences.comm_mode = PICTS;
    for (const unsigned color : {0xFF0000, 0x111111, 0x222222, 0x333333, 0x0000FF})
        bar.add("word", plain_picture(color), WORDS);
    // Time enough for the scrolling to the newest word to end, with its blue picture against the
    // right margin.
    clock.advance(2s);
    EXPECT_EQ(shown_at(379, 60), "0000FFFF");
    EXPECT_EQ(shown_at(381, 60), "FAFAFAFF");

    // Neither the image nor a copy depends on the scrolling, or changes it.
    EXPECT_EQ(pixel_at(image_from_pixbuf(bar.images()), 25, 60), "FF0000FF");
    // The image holds the whole message, so it reaches beyond the 400 pixels of the bar.
    EXPECT_EQ(pixel_at(image_from_pixbuf(bar.images()), 590, 60), "0000FFFF");
    bar.draw_copy(Cairo::Context::create(make_image({900, 60})), style, {900, 60}, 0.5);
    EXPECT_EQ(shown_at(379, 60), "0000FFFF");

    bar.read_all();
    // The mark of the first phrase brings its picture back into view. During the reading the
    // margin at x = 15 has a colour of its own.
    output.reach(0);
    clock.advance(2s);
    EXPECT_EQ(shown_at(25, 60), "FF0000FF");
    EXPECT_EQ(shown_at(15, 60), "7986CBFF");
    output.reach(4);
    hear_out();

    enter("<|<");
    clock.advance(2s);
    EXPECT_EQ(shown_at(25, 60), "FF0000FF");
    // Connected only once the scrolling is over, so any redraw in the next ten seconds fails the
    // test.
    bar.redraw.connect([] { ADD_FAILURE() << "still redrawing"; });
    clock.advance(10s);
}

TEST_F(MessageBar, FlashesOnlyForANoteThatWasSaved) {
    enter("=hola|~|=que");
    Notes notes;
    // Loading from a folder that does not exist gives no warning; only the attempt to save there
    // does. The note is then not kept in memory either.
    notes.load_from_file(scratch("no folder/notes"));
    bar.save_as_note(notes);
    EXPECT_EQ(notes.count(), 0);
    EXPECT_EQ(shown_at(15, 60), "FAFAFAFF");
    EXPECT_THAT(take_warnings(), ElementsAre(StartsWith("Could not save the notes in")));

    notes.load_from_file(scratch("notes"));
    bar.save_as_note(notes);
    EXPECT_EQ(shown_at(15, 60), "FFD54FFF");
    clock.advance(1s);
    EXPECT_EQ(shown_at(15, 60), "FAFAFAFF");

    bar.clear();
    notes.note(0)->add_to_bar(bar);
    // The note comes back as separate tokens, so one backspace takes the whole of "que".
    enter("<");
    EXPECT_EQ(bar.text(), "hola");
}

} // namespace
} // namespace koralu::test
