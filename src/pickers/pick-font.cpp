/*
 * Runs the font dialog on a working copy of the choice, which is returned only on OK. Selecting a
 * family refills the list of styles and then selects one, and that writes the style into the copy.
 * Every change of selection also redraws the preview from the copy. A part whose list has no
 * selected row keeps its earlier value.
 */
#include "pickers/pick-font.h"

#include "draw/fonts.h"
#include "ui/dialog.h"
#include "ui/drawing.h"

namespace koralu {
namespace {

constexpr int SIZES[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,  18, 20,
                         22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 100, 200};
constexpr int PREVIEW_SIZE = 26; // For a font that has no size.

// -1 if there is none.
int index_of(const auto& items, const auto& value, auto... projection) {
    // A projection lets a family or style be found by its name alone. An empty optional equals no
    // size, so it gives -1.
    const auto found = std::ranges::find(items, value, projection...);
    return found != std::end(items) ? int(found - std::begin(items)) : -1;
}

// The style of this name, else the regular one, else the first.
int nearest_style(const FontsFontFamily& family, const std::string& name) {
    const auto place = [&](const std::string& wanted) {
        return index_of(family.styles, wanted, &FontsFontStyle::name);
    };
    // With neither name present, max(0, -1) gives row 0, so the family must have at least one
    // style.
    return place(name) >= 0 ? place(name) : std::max(0, place("Regular"));
}

// The row's text may carry a language mark, so it is not always the family's name. The name is
// therefore read from the list of families by row number.
UiRow family_row(const FontsFontFamily& family) {
    const bool marked = family.russian && i18n_interface_language() == I18nLang::RU;
    return {.text = family.name + (marked ? " (Русский)" : ""),
            .face = family.styles[nearest_style(family, "Regular")].face};
}

class DlgPickFont {
public:
    DlgPickFont(Gtk::Window* parent, const FontChoice& previous)
        : font_(previous), dialog_(parent, _("Pick font"), UiDialogDecorationType::MINIMAL) {
        const UiForm lists = dialog_.content.row(20);
        lists.scrolled(families_, {220, 300});
        lists.scrolled(styles_, {180, 300});
        // The size list is left out of the window for a font without a size. It is still filled,
        // but nothing gets selected in it, so the answer has no size either.
        if (previous.size)
            lists.scrolled(sizes_, {90, 300});
        dialog_.content.add(preview_);
        // A list that got the focus by default would select its first row.
        dialog_.cancel_ok(UiDialog::Order::OK_CANCEL)->grab_focus();

        families_.set_rows(ui_rows(fonts_families(), family_row));
        sizes_.set_rows(ui_rows(SIZES, [](int size) { return std::to_string(size); }));
        // The handlers must be connected before the first selections below, since choosing the
        // family is what fills the list of styles.
        on_selected(families_, [this](int row) { choose_family(fonts_families()[row]); });
        on_selected(styles_, [this](int row) { font_.style = styles_.rows()[row].text; });
        on_selected(sizes_, [this](int row) { font_.size = SIZES[row]; });
        families_.selected = index_of(fonts_families(), previous.family, &FontsFontFamily::name);
        sizes_.selected = index_of(SIZES, previous.size);
    }

    std::optional<FontChoice> run() { return dialog_.run_ok() ? std::optional(font_) : std::nullopt; }

private:
    void on_selected(UiTreeView& list, std::function<void(int)> take) {
        list.selected.changed.connect([this, &list, take = std::move(take)] {
            // No row is -1, which must not reach the handlers, as they use the number as an index.
            if (list.selected() >= 0)
                take(list.selected);
            preview_.queue_draw();
        });
    }

    void choose_family(const FontsFontFamily& family) {
        font_.family = family.name;
        // Clearing the selection makes the new one a change even when it falls on the same row
        // number. As -1 is skipped, font_.style still holds the old name, so Bold stays Bold in a
        // family that has it.
        styles_.selected = -1;
        styles_.set_rows(ui_rows(
            family.styles, [](const FontsFontStyle& style) { return UiRow{.text = style.name, .face = style.face}; }));
        styles_.selected = nearest_style(family, font_.style);
    }

    void draw_preview(const Canvas& cr) const {
        const UiShape bounds = ui_bounds(preview_);
        const std::string text = font_.to_string();
        // An empty optional compares as less than 0, so a missing size falls back to 26, as does
        // one of 0 or less.
        Font{fonts_get_face(font_.family, font_.style), double(font_.size > 0 ? *font_.size : PREVIEW_SIZE)}.set_on(cr);
        const Cairo::TextExtents ink = text_extents(cr, text);
        UI_COLOR_TEXT.set_on(cr);
        // Centres the ink rather than the advance width. With bounds 400 wide, ink 100 wide and a
        // bearing of 3, the text starts at 147 and its ink at 150.
        show_text_at(cr,
                     {(bounds.width - ink.width) / 2 - ink.x_bearing, (bounds.height - ink.height) / 2 - ink.y_bearing},
                     text);
        ui_stroke(cr, bounds.inset(0.5, 1.5), Color::grey(0.7), 0.5);
    }

    // Declared first, so it is set before the dialog and the preview that draws from it.
    FontChoice font_;
    UiDialog dialog_;
    UiDrawing preview_{{-1, 80}, [this](const Canvas& cr, Size) { draw_preview(cr); }};
    UiTreeView families_{Gtk::make_managed<UiCellRendererFont>()};
    UiTreeView styles_{Gtk::make_managed<UiCellRendererFont>()};
    UiTreeView sizes_{Gtk::make_managed<UiCellRendererText>()};
};

} // namespace

// Without a size the text ends after the style, with no trailing space.
std::string FontChoice::to_string() const {
    return family + " " + style + (size ? " " + std::to_string(*size) : "");
}

std::optional<FontChoice> dlg_pick_font(Gtk::Window* parent, const FontChoice& previous) {
    return DlgPickFont(parent, previous).run();
}

} // namespace koralu
