/*
 * Works the style dialogs with scripted answers and checks what they leave in the board, the undo
 * history and the saved style files. A test queues its steps in a DialogAnswers before it calls
 * the dialog: the first step uses the controls of the open dialog, and further ones answer the
 * questions which that work raises. Changes are judged by comparing keys_of the board before and
 * after, by the modified flag, or by the texts that undo_all returns.
 */
#include "base/paths.h"
#include "dialogs/editor/edit-style.h"
#include "dialogs/editor/pick-style.h"
#include "editor-rig.h"
#include "pickers/color-view.h"
#include "pickers/font-button.h"

namespace koralu::test {
namespace {

// Members bind in the order of declaration, and first is looked up through styles, so styles has
// to come before it.
struct StyleEditor : EditorRig {
    CellStyleList& styles = player.board().style->cell_style_list;
    CellStyle& first = *styles.default_style();
    PageStyle& page_style = *player.board().style->page_style;

    void edit(const DialogAnswers::Step& step, auto... further) {
        DialogAnswers answers{work(step), further...};
        dlg_edit_style(player, nullptr);
    }
};

Gtk::Dialog& turn_to_page_style(Gtk::Dialog& dialog) {
    find<UiNotebook>(dialog).set_current_page(1);
    return dialog;
}

TEST_F(StyleEditor, ShowingValuesThatNoTileOffersChangesNothing) {
    first.shape = CellStyleShape::ROUND_RECT;
    first.roundness = 0.3;
    first.outline_thickness = 5;
    page_style.border = 15;
    const std::string before = keys_of(player.board());
    edit([&](Gtk::Dialog& dialog) {
        // Each choice loads the controls with another style's values. A control that wrote its
        // value back, or moved 5 to the nearest tile, would show up in the keys.
        for (const auto& style : styles.cell_styles())
            test::choose(dialog, style->display_name);
        test::choose(dialog, first.display_name);
        EXPECT_TRUE(find<Gtk::RadioButton>(dialog, "Rectangle with rounded corners").get_active());
        for (const char* thickness : {"No outline", "Thin", "Medium", "Thick"})
            EXPECT_FALSE(find<Gtk::RadioButton>(dialog, thickness).get_active()) << thickness;
        screenshot(dialog, "cell-styles");
        screenshot(turn_to_page_style(dialog), "page-style");
    });
    EXPECT_EQ(keys_of(player.board()), before);
    EXPECT_FALSE(player.board().modified());
}

TEST_F(StyleEditor, EveryControlMakesAChangeThatUndoTakesBack) {
    const std::string before = keys_of(player.board());
    const auto work_all = [&](Gtk::Dialog& dialog) {
        const auto changes = [&](Gtk::Widget& control, const auto& action) {
            const std::string keys = keys_of(player.board());
            action();
            EXPECT_NE(keys_of(player.board()), keys) << text_of(control);
        };
        for (auto* toggle : find_all<Gtk::ToggleButton>(dialog)) {
            // Clicking the active button of a radio group changes nothing, so it is passed over.
            // The state is read as the loop reaches each button: with the second of three active,
            // the first is clicked, which frees the second to be clicked in its turn, and then the
            // third.
            if (auto* radio = dynamic_cast<Gtk::RadioButton*>(toggle); !radio || !radio->get_active())
                changes(*toggle, [&] { toggle->clicked(); });
        }
        for (auto* view : find_all<UiColorView>(dialog))
            changes(*view, [&] { view->swatch = Swatch{Color::rgb(0x123456)}; });
        for (auto* button : find_all<UiFontButton>(dialog))
            changes(*button, [&] { button->font = FontChoice{"Arimo", "Bold", button->font().size}; });
    };
    edit([&](Gtk::Dialog& dialog) {
        work_all(dialog);
        work_all(turn_to_page_style(dialog));
    });
    undo_all();
    EXPECT_EQ(keys_of(player.board()), before);
}

TEST_F(StyleEditor, HidingKeepsTheSizesAndChangesOfOneKindAreOneStep) {
    edit([&](Gtk::Dialog& dialog) {
        for (const char* tile : {"Thick", "No outline", "Adjust to text (narrow margin)", "Hide picture", "Circle"})
            click(dialog, tile);
        EXPECT_FALSE(find(dialog, "Outline colour").is_sensitive());
        for (const char* tile : {"Large", "Hide bar"})
            click(turn_to_page_style(dialog), tile);
    });
    EXPECT_EQ(first.picture_margin(), 2);
    EXPECT_EQ(page_style.bar_font_size(), 50);
    // Seven clicks make four steps, listed from the oldest: Thick and No outline merge, as do the
    // two picture tiles and the two for the bar, while Circle stands alone.
    EXPECT_EQ(undo_all(), (Texts{"change cell style outline thickness", "change cell style picture adjust",
                                 "change cell style shape", "hide message bar"}));
}

TEST_F(StyleEditor, StylesComeAndGoButTheDefaultStays) {
    first.locked = false;
    Cell& cell = put_cell(0, 0, "cat");
    // The answers after the work are used up in order. The new style is refused the default's name
    // and then becomes Animals, the rename makes it Pets, and the deletion has to be confirmed.
    edit(
        [&](Gtk::Dialog& dialog) {
            EXPECT_FALSE(find(dialog, "Delete cell style").is_sensitive());
            click(dialog, "New cell style");
            EXPECT_TRUE(std::exchange(player.board().modified, false));
            click(dialog, "Rename cell style");
            cell.style = styles.style_from_name("Pets");
            EXPECT_EQ(cell.style()->name(), "Pets");
            EXPECT_EQ(cell.style()->bg_color(), first.bg_color());

            // Cleared again, so that the flag found set after the dialog comes from the deletion
            // and not from the steps before.
            player.board().modified = false;
            click(dialog, "Delete cell style");
            EXPECT_EQ(text_of(find<UiTreeView>(dialog)), first.display_name());
        },
        enter(first.name), read_and("A style with that name"), enter("Animals"), enter("Pets"),
        read_and("Are you sure you want to delete cell style 'Pets'?", "Yes"));
    EXPECT_EQ(cell.style().get(), &first);
    EXPECT_TRUE(player.board().modified());

    // Undoing replaces the objects, so they are looked up again.
    const std::string default_name = first.name;
    const auto style_of_cat = [&] { return player.page().cell_at(0, 0)->style()->name(); };
    player.undo.undo();
    EXPECT_EQ(style_of_cat(), "Pets");
    player.undo.redo();
    EXPECT_EQ(style_of_cat(), default_name);
    EXPECT_EQ(undo_all(),
              (Texts{"add cell style 'Animals'", "change cell style name to 'Pets'", "delete cell style 'Pets'"}));
    EXPECT_FALSE(styles.style_from_name("Pets") || styles.style_from_name("Animals"));
    // One redo brings back the adding alone, without the rename, so the name is Animals and not
    // yet Pets.
    player.undo.redo();
    EXPECT_TRUE(styles.style_from_name("Animals"));
}

TEST_F(StyleEditor, SavingRefusesBadNamesAsksToOverwriteAndAdmitsFailure) {
    const auto save = press("Save style");
    const auto presets = BoardStyle::available_styles();
    edit(save, enter("../mine"), read_and("That name cannot"), enter(presets.front().display_name()),
         read_and("There is a preset style"));
    // A folder in the place where the style would go makes the write fail, though the name itself
    // is allowed.
    make_folder(util_config_filename("styles/blocked"));
    edit(save, enter("blocked"), read_and("The style could not be saved."));
    EXPECT_EQ(BoardStyle::available_styles(), presets);

    page_style.border = 7;
    edit(save, enter("mine"));
    page_style.border = 8;
    // No comes first, while the file holds 7 and the board 8, so finding 7 shows that nothing was
    // written. After Yes the file holds 8, and No could no longer be told apart.
    for (const auto& [button, border] : {std::pair{"No", 7}, {"Yes", 8}}) {
        edit(save, enter("mine"), read_and("The style 'mine' exists.", button));
        BoardStyle saved;
        ASSERT_TRUE(saved.load({"mine"}));
        EXPECT_EQ(saved.page_style->border(), border);
    }
}

TEST_F(StyleEditor, ACellsOwnStyleIsEditedAlone) {
    Cell& cell = put_cell(0, 0, "cat");
    cell.use_custom_style(copy_of(first, false));
    DialogAnswers answers{work(
        [](Gtk::Dialog& dialog) {
            EXPECT_EQ(dialog.get_title(), "Cell style - Custom");
            click(dialog, "Folder");
            screenshot(dialog, "cell-style");
        },
        UiDialog::BACK)};
    EXPECT_TRUE(dlg_edit_cell_style(player, nullptr, cell));
    EXPECT_EQ(cell.style()->shape(), CellStyleShape::FOLDER);
    EXPECT_NE(first.shape(), CellStyleShape::FOLDER);
}

TEST(StylePicker, StartsOnTheLastStyleAndTellsCancellingFromClosing) {
    BoardStyle mine;
    mine.set_defaults();
    ASSERT_TRUE(mine.save_user_style("koralu"));
    const struct {
        const char* last;
        DialogAnswers::Step step;
        StyleAnswer expected;
    } cases[] = {{"gone", press("OK"), {StyleFile{"aac", true}}},
                 {"koralu", press("OK"), {StyleFile{"koralu", false}}},
                 {"aac", press("Cancel"), {}},
                 {"aac", work([](Gtk::Dialog&) {}), {std::nullopt, true}}};
    // OK is pressed without choosing, so the answer is the style the dialog started on; an unknown
    // last style falls back to aac. Cancel gives neither a style nor closed, while a dialog that
    // just ends gives closed.
    for (const auto& [last, step, expected] : cases) {
        DialogAnswers answers{step};
        const StyleAnswer answer = dlg_pick_style(nullptr, "New board", last);
        EXPECT_EQ(answer.style, expected.style) << last;
        EXPECT_EQ(answer.closed, expected.closed) << last;
    }
}

} // namespace
} // namespace koralu::test
