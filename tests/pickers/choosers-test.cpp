/*
 * Opens the modal pickers for colours, fonts, longer texts, languages and sounds, answers them as
 * a user would and checks what they hand back. The call that opens a dialog returns only once it
 * is closed, so the answers are put into a DialogAnswers beforehand and run in the order listed,
 * one for each dialog that opens. Clicks and keys sent from outside arrive only while the main
 * loop turns, hence the waits with run_until.
 */
#include "pickers/color-view.h"
#include "pickers/conjugation-lang.h"
#include "pickers/edit-text.h"
#include "pickers/font-button.h"
#include "pickers/pick-font.h"
#include "pickers/record-sound.h"
#include "support/desktop.h"
#include "support/manual-clock.h"
#include "support/pixels.h"
#include "support/run-tests.h"
#include "support/widgets.h"

namespace koralu::test {
namespace {

// Found by its place among the dialog's drawing areas; another one put before it would shift the
// index.
Gtk::DrawingArea& color_table(Gtk::Dialog& dialog) {
    return *find_all<Gtk::DrawingArea>(dialog).at(1); // After the bar.
}

// Returns only when the click has arrived.
void click_square(Gtk::Dialog& dialog, Point at) {
    bool pressed = false;
    Connections connections;
    // connect_notify watches the press without consuming it, so the table still handles it. The
    // handler refers to the local flag and must not outlive this call.
    connections +=
        color_table(dialog).signal_button_press_event().connect_notify([&](GdkEventButton*) { pressed = true; });
    mouse_click(color_table(dialog), at);
    EXPECT_TRUE(run_until([&] { return pressed; }));
}

TEST(ColorPicker, GivesTheSquareThatWasClickedAndNamesIt) {
    const struct {
        int folded_row;
        bool unfold;
        Point at;
        const char* name;
        const char* color;
    } cases[] = {{2, false, {58, 30}, "Pink 500", "E91E63FF"},
                 {2, false, {835, 30}, "White", "FAFAFAFF"},
                 {2, false, {968, 68}, "Transparent", "00000000"},
                 {4, false, {935, 30}, "Grey 100", "F8F8F8FF"},
                 {2, true, {885, 135}, "Blue grey 500", "607D8BFF"}};
    for (const auto& one : cases) {
        DialogAnswers answers{[&](Gtk::Dialog& dialog) {
            if (one.unfold) {
                find<UiCheckButtonImage>(dialog).clicked();
                // The point at y 135 is meant for the unfolded table, so the click waits until the
                // new height is laid out.
                EXPECT_TRUE(run_until([&] { return color_table(dialog).get_allocated_height() == 320; }));
            }
            click_square(dialog, one.at);
            EXPECT_TRUE(run_until([&] { return try_find(dialog, one.name); })) << one.name;
            click(dialog, "Gradient");
            screenshot(dialog, one.unfold ? "colour-unfolded" : "colour");
            click(dialog, "OK");
        }};
        // The picker starts from 0x212121, which no case expects, so a click that changes nothing
        // cannot pass.
        EXPECT_EQ(dlg_pick_color(nullptr, {Color::rgb(0x212121)}, {true, one.folded_row}),
                  (Swatch{Color::from_hex(one.color), true}));
    }
}

TEST(ColorView, KeepsAColourOutsideThePaletteUntilAnotherIsConfirmed) {
    Property<Color> color = Color::rgb(0x123456);
    const auto pick_pink_and = [](const char* button) {
        return [button](Gtk::Dialog& dialog) {
            click_square(dialog, {30, 30});
            click(dialog, button);
        };
    };
    UiDialog window(nullptr, "Colours");
    const auto view = ui_color_view(window.content, color);
    present(window);

    // Three openings in turn: confirming without a choice keeps 0x123456 rather than snapping to a
    // palette colour, cancelling after a click on pink keeps it too, and confirming that click
    // gives 0xE91E63.
    DialogAnswers answers{press("OK"), pick_pink_and("Cancel"), pick_pink_and("OK")};
    for (const unsigned expected : {0x123456, 0x123456, 0xE91E63}) {
        view->clicked();
        EXPECT_EQ(color(), Color::rgb(expected));
    }
}

TEST(ColorViewAndFontButton, ShowWhereTheKeyboardIs) {
    Property<Color> color = Color::rgb(0x009688); // The colour of the mark itself.
    UiDialog window(nullptr, "Choices");
    const auto view = ui_color_view(window.content, color).size(50, 30);
    UiFontButton& font = *window.content.make<UiFontButton>();
    font.font = FontChoice{"Roboto", "Regular", 13};
    Gtk::Widget& elsewhere = *window.content.flat_button("Elsewhere", [] {});
    present(window);
    window.set_focus_visible(true);
    for (Gtk::Widget* widget : std::initializer_list<Gtk::Widget*>{&*view, &font}) {
        // Takes the focus away first, so that the first picture is without the mark.
        elsewhere.grab_focus();
        const Image before = picture_of(*widget);
        widget->grab_focus();
        // A widget of 50 by 30 must change in more than 80 pixels, about half of an outline one
        // pixel wide.
        EXPECT_GT(plainly_changed(before, picture_of(*widget)), widget->get_width() + widget->get_height());
    }
    screenshot(window, "choices-focus");
}

TEST(FontPicker, KeepsWhatItCannotListAndGivesEachFamilyAStyleOfItsOwn) {
    // An unknown family keeps its style and size. A known one replaces a style it lacks: Odd
    // becomes Regular in Roboto, Medium becomes Bold in Open Sans Condensed. A style that the new
    // family shares, such as Bold in Open Sans, is carried over.
    const struct {
        FontChoice before;
        std::vector<std::string> rows;
        FontChoice after;
    } cases[] = {{{"Unknown", "Odd", 30}, {}, {"Unknown", "Odd", 30}},
                 {{"Roboto", "Odd", 0}, {}, {"Roboto", "Regular", 0}},
                 {{"Roboto", "Bold"}, {"Open Sans"}, {"Open Sans", "Bold"}},
                 {{"Dosis", "Medium"}, {"Open Sans Condensed"}, {"Open Sans Condensed", "Bold"}},
                 {{"Roboto", "Bold", 100}, {"Dosis", "Light", "48"}, {"Dosis", "Light", 48}}};
    for (const auto& one : cases) {
        DialogAnswers answers{[&](Gtk::Dialog& dialog) {
            for (const auto& row : one.rows)
                choose(dialog, row);
            screenshot(dialog, "font");
            click(dialog, "OK");
        }};
        EXPECT_EQ(dlg_pick_font(nullptr, one.before).value().to_string(), one.after.to_string());
    }
    // The sample of the family that is not installed is drawn in the default one.
    for (const std::string& warning : take_warnings())
        EXPECT_EQ(warning, "fonts:87: Font family not found: Unknown");
}

TEST(FontPicker, MarksTheFamiliesThatShowCyrillicForARussianUser) {
    i18n_apply_language(I18nLang::RU);
    // Later tests look for English captions, so the language is put back however this test ends.
    const Finally restore([] { i18n_apply_language(I18nLang::EN); });
    DialogAnswers answers{[](Gtk::Dialog& dialog) {
        choose(dialog, "Dosis");
        choose(dialog, "Roboto (Русский)");
        // Answers by response number, which does not depend on the language of the caption.
        dialog.response(UiDialog::OK);
    }};
    EXPECT_EQ(dlg_pick_font(nullptr, {"Open Sans", "Regular"}).value().family, "Roboto");
}

TEST(PopOutEditor, HandsLineBreaksBackToItsEntryOnlyWhenConfirmed) {
    Property<std::string> text{"one"};
    UiDialog window(nullptr, "Texts");
    ui_pop_out_entry(window.content.row(), text, "Text");
    present(window);
    for (const auto& [button, expected] : {std::pair{"Cancel", "one"}, {"OK", "one\nb"}}) {
        DialogAnswers answers{[button = button](Gtk::Dialog& dialog) {
            // Return must break the line here, not confirm; End comes first so that the break
            // follows the text.
            xdotool("key End Return b");
            screenshot(dialog, "edit-text");
            click(dialog, button);
        }};
        click(window, "Edit in an external window");
        EXPECT_EQ(text(), expected);
    }
}

// Cancelling hands back the language passed in, CA, not an empty result.
TEST(CellLanguage, ChangesOnlyWhenConfirmed) {
    for (const auto& [button, expected] : {std::pair{"Cancel", I18nLang::CA}, {"OK", I18nLang::GL}}) {
        DialogAnswers answers{[button = button](Gtk::Dialog& dialog) {
            choose(dialog, "Galego");
            screenshot(dialog, "cell-language");
            click(dialog, button);
        }};
        EXPECT_EQ(dlg_conjugation_lang(nullptr, I18nLang::CA), expected);
    }
}

TEST(SoundRecorder, CountsWhileItRecordsAndPlaysAndKeepsEachTakeApart) {
    ManualClock clock;
    const auto record_and = [&](const char* button) {
        return [&, button](Gtk::Dialog& dialog) {
            click(dialog, "Record");
            EXPECT_FALSE(find(dialog, "OK").is_sensitive());
            run_for(500ms);
            // The count follows this clock, not real time: a take of about half a second counts 63
            // seconds and is shown as 01:03.
            clock.advance(63s);
            click(dialog, "Stop");
            for (const char* next : {"Play", "Stop", "Play"})
                click(dialog, next);
            // Playing counts from zero, so two seconds give 00:02 and not 01:05.
            clock.advance(2s);
            find(dialog, "00:02");
            EXPECT_TRUE(run_until([&] { return try_find(dialog, "Play"); }));
            find(dialog, "01:03");
            screenshot(dialog, "record-sound");
            click(dialog, "Play");
            click(dialog, button);
        };
    };
    DialogAnswers answers{record_and("OK"), record_and("Cancel")};
    const Path accepted = dlg_record_sound(nullptr, 100, clock).value();
    // Read before the second take, to show below that the cancelled one neither changes the
    // accepted file nor leaves another beside it.
    const std::string wave = read_file(accepted).value();
    const auto files = list_folder(accepted.parent_path());
    EXPECT_TRUE(wave.starts_with("RIFF"));

    EXPECT_FALSE(dlg_record_sound(nullptr, 100, clock));
    EXPECT_EQ(read_file(accepted), wave);
    EXPECT_EQ(list_folder(accepted.parent_path()), files);
}

TEST(SoundRecorder, SaysWhenThereIsNoMicrophone) {
    const SoundOutage outage;
    // The second answer is for the message box that the click on Record brings up; afterwards the
    // button must offer Record, not Stop.
    DialogAnswers answers{[](Gtk::Dialog& dialog) {
                              click(dialog, "Record");
                              find(dialog, "Record");
                              click(dialog, "Cancel");
                          },
                          [](Gtk::Dialog& box) {
                              find(box, "Could not access the microphone.");
                              click(box, "OK");
                          }};
    EXPECT_FALSE(dlg_record_sound(nullptr, 100));
}

} // namespace
} // namespace koralu::test
