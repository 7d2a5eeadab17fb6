/*
 * Builds the catalogue for the current board, shows it as sections of buttons that look like
 * cells, and turns the chosen entry into a cell on the board. A click stores a pointer to the
 * entry and ends the dialog. What the entry asks for is then filled into its own cell, which
 * serves as the draft, and the finished draft is copied to the place. The undo entry is added
 * between these two steps, so a cancelled question leaves no trace in the history.
 */
#include "dialogs/editor/insert-cell.h"

#include "config/settings.h"
#include "dialogs/editor/cell-shadow.h"
#include "dialogs/editor/edit-cell.h"
#include "dialogs/editor/quick-insert.h"
#include "draw/fonts.h"
#include "model/board.h"
#include "pickers/pick-symbol.h"
#include "pickers/text-input.h"
#include "player/web-links.h"
#include "ui/dialog.h"

#include <gtkmm/grid.h>
#include <gtkmm/stack.h>

namespace koralu {
namespace {

using Asks = CatalogueEntry::Asks;

constexpr int COLUMNS = 7;
constexpr int SIDE = 100;
constexpr int MARGIN = 4;
constexpr int SHADOW = 2;
constexpr int LABEL_MARGIN = 6;
constexpr Color FOCUS_COLOR = Color::rgb(0x0D47A1);

// Looks like a small cell of the entry's style.
class EntryButton : public UiMeasured<Gtk::Button> {
public:
    EntryButton(const CatalogueEntry& entry, I18nLang language)
        : entry_(entry), font_(language == I18nLang::RU ? Font{fonts_get_face("Roboto", "Regular"), 15}
                                                        : Font{fonts_get_face("Dosis", "Regular"), 17}) {
        set_tooltip_text(entry.tooltip);
        // The face is settled before the label is measured, since the width depends on it.
        font_.face = fonts_face_for_text(font_.face, entry.label);
        // A label may be 100 - 2 * 6 = 88 wide. One that measures 110 at size 17 is set at 17 * 88
        // / 110 = 13.6.
        if (const double width = font_.extents(entry.label).width; width > SIDE - 2 * LABEL_MARGIN)
            font_.size *= (SIDE - 2 * LABEL_MARGIN) / width;
    }

private:
    // 108 by 110: the cell with a margin on every side, and room for the shadow below.
    Size measure() const override { return {SIDE + 2 * MARGIN, SIDE + 2 * MARGIN + SHADOW}; }

    // Laid out only when it is drawn, so the pictures of the sections that are not on show are never read.
    CellLayout lay_out() const {
        Cell sample;
        sample.disabled = false;
        // A copy, because the next line adjusts the style for the button, and the entry's own cell
        // is the one that will be inserted.
        sample.style = copy_of(*entry_.cell->style(), false);
        sample.style()->adjust_picture(CellStyleAdjust::MARGIN_WIDE);
        sample.picture = entry_.picture;
        return CellLayout::allocate(sample, {SIDE, SIDE}, 0.5, 20);
    }

    bool on_draw(const Canvas& cr) override {
        const CellLayout sample = lay_out();
        // Drawn before the origin moves to the cell's corner, so it is given the margin itself.
        draw_cell_shadow(cr, sample, MARGIN, SHADOW, Color::grey(0.7));
        cr->translate(MARGIN, MARGIN);
        // The line kept for the label is at the bottom, where the label is drawn, whatever the style's anchor.
        sample.draw(cr, 1, true);
        if (has_focus()) {
            sample.draw_shape(cr, 2);
            FOCUS_COLOR.set_on(cr);
            cr->set_line_width(2);
            cr->stroke();
        }
        // The hover shade goes over the cell but under the label, which keeps its full colour.
        if (get_state_flags() & Gtk::STATE_FLAG_PRELIGHT) {
            sample.draw_shape(cr, 0);
            Color::grey(0, 0.2).set_on(cr);
            cr->fill();
        }
        // A style without a ground may have chosen its ink for a dark page, which this dialog is not.
        const CellStyle& style = *entry_.cell->style();
        (style.bg_color().is_transparent() ? UI_COLOR_TEXT : style.text_color()).set_on(cr);
        font_.set_on(cr);
        show_text_at(cr, {ui_centered_x(cr, entry_.label, SIDE), SIDE - 15}, entry_.label);
        // The base class's on_draw is not called, so GTK's usual button look does not appear.
        return true;
    }

    // Refers to an element of the catalogue vector, which therefore has to outlive the button.
    const CatalogueEntry& entry_;
    Font font_;
};

class DlgInsertCell {
public:
    DlgInsertCell(Gtk::Window* parent, const std::vector<CatalogueEntry>& entries, const Player& player)
        : entries_(entries), player_(player), language_(player.settings.language), dialog_(parent, _("Insert cell")) {
        dialog_.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
        const UiForm row = dialog_.content.row(20);
        const auto list = row.make<UiTreeView>(UiIconTextLayout{.font_size = 15, .whole_text = true}).size(270, 370);
        const auto pages = row.make<Gtk::Stack>().expand();

        const auto& sections = enum_rows<DlgInsertCellSection>();
        for (const auto& section : sections) {
            const UiForm page = UiForm::make_column(10);
            // Gtk::Stack switches only to children that are visible, so the page is shown before
            // it is added.
            page->show();
            pages->add(*page, section.code);
            add_section(page, section.value);
        }
        list->set_rows(ui_rows(sections, [](const auto& section) {
            return UiRow{_(section.label), ui_icon(std::string("section_") + section.code)};
        }));
        // Selected before the handler is connected. The stack needs no call for it, as it starts
        // with the first visible child added, which is the first section.
        list->selected = 0;
        list->selected.changed.connect([list, pages, &sections] {
            // A negative row means that none is selected; the stack then stays as it is, and at()
            // gets no bad index.
            if (list->selected() >= 0)
                pages->set_visible_child(sections.at(list->selected).code);
        });
    }

    // Null if the user closed it.
    const CatalogueEntry* run() {
        dialog_.run();
        return chosen_;
    }

private:
    void add_section(const UiForm& page, DlgInsertCellSection section) {
        const auto grid = page.make<Gtk::Grid>();
        grid->set_row_spacing(10);
        grid->set_column_spacing(10);
        int row = 0, col = 0;
        for (const CatalogueEntry& entry : entries_) {
            if (entry.section != section)
                continue;
            auto& button = *Gtk::make_managed<EntryButton>(entry, language_);
            // The entry is captured by reference and its address kept, so the vector must not
            // change while the dialog exists. chosen_ is set before the response, which ends
            // run().
            button.signal_clicked().connect([this, &entry] {
                chosen_ = &entry;
                dialog_.response(UiDialog::OK);
            });
            grid->attach(button, col, row);
            if (section == DlgInsertCellSection::SAY && row == 0 && col == 0)
                button.grab_focus();
            // A row ends after seven buttons, or sooner where the entry says so: after an entry in
            // column 2 with ends_row, the next one goes to column 0 of the row below.
            if (++col == COLUMNS || entry.ends_row)
                std::tie(row, col) = std::pair(row + 1, 0);
        }

        if (section == DlgInsertCellSection::APPS) {
            page.separator();
            page.label(_("These commands require the Lintor app to work."));
            page.link(_("More information"), [this] { visit_web_page(player_, WebPage::COMPANION); });
        }
    }

    const std::vector<CatalogueEntry>& entries_;
    const Player& player_;
    const I18nLang language_;
    // Stays null unless a button was clicked, so closing the dialog in another way gives no entry.
    const CatalogueEntry* chosen_ = nullptr;
    UiDialog dialog_;
};

// False if the user cancelled.
bool complete(Player& player, Gtk::Window* parent, Asks asks, Cell& draft, Cell& place) {
    switch (asks) {
    case Asks::MESSAGE: return dlg_insert_cell_say(player, parent, draft, place);
    case Asks::LETTERS: return dlg_insert_cell_type(player, parent, draft);
    case Asks::PAGE: return dlg_insert_cell_jump(player, parent, draft);
    case Asks::ANSWER: return dlg_insert_cell_save_answer(player, parent, draft);
    case Asks::IMAGE:
        // No picture counts as cancelling.
        draft.picture = dlg_pick_symbol(parent, player.symbol_libs, player.settings, "");
        return draft.picture().has_value();
    case Asks::TEXT:
        // Cancelling gives an empty text, and so does confirming an empty one; both mean that
        // nothing is inserted.
        draft.set_fixed_text(dlg_text_input(parent, {_("Text")}).value_or(""));
        return !draft.text().empty();
    // Neither has a question to ask beforehand. For EVERYTHING, the cell editor opens after the
    // cell has been inserted.
    case Asks::NOTHING:
    case Asks::EVERYTHING: break;
    }
    return true;
}

} // namespace

void dlg_insert_cell(Player& player, Gtk::Window* parent, Cell& place) {
    // Kept in a local variable because the chosen pointer leads into it and is still used after
    // the dialog has gone.
    const auto entries = catalogue_entries(player.board().style->cell_style_list, player.settings.language);
    const CatalogueEntry* chosen = DlgInsertCell(parent, entries, player).run();
    if (chosen)
        insert_catalogue_entry(player, parent, *chosen, place);
}

void insert_catalogue_entry(Player& player, Gtk::Window* parent, const CatalogueEntry& entry, Cell& place) {
    // The answers are written into the entry's cell, not into the place, so a refusal here needs
    // no undoing.
    if (!complete(player, parent, entry.asks, *entry.cell, place))
        return;
    player.add_undo_entry(_("insert cell"), place);
    place.copy(*entry.cell, false);
    // Follows the copy, so that the new cell's text is refreshed along with the others.
    player.refresh_text_contents();
    if (entry.asks == Asks::EVERYTHING)
        dlg_edit_cell(player, parent, place);
}

} // namespace koralu
