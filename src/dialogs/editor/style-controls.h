// Makes the controls of a cell style or a page style, each of which edits the style at once and undoably.
#pragma once

#include "pickers/color-view.h"
#include "pickers/font-button.h"
#include "player/player.h"
#include "view/page-view.h"

namespace koralu {

// A control writes only what differs from the style, so merely showing a style never changes it.
template <class Style> class StyleControls {
public:
    // Names a property of the style without naming a style, so a control keeps working after
    // show() has put another style in place. A null pointer means that the control lacks that
    // part.
    template <class T> using Field = Property<T> Style::*;

    // How a change is entered in the undo history.
    struct Undo {
        std::string description;
        std::string merge_key = {};
    };

    // A state that the style can be in: `holds` tests for it and `apply` brings it about. After
    // `apply`, `holds` must be true, or the tile that was just chosen is switched off again when
    // the controls are refreshed.
    struct Setting {
        std::function<bool(const Style&)> holds;
        std::function<void(Style&)> apply;
    };

    struct Tile {
        std::string icon;
        std::string tooltip;
        Setting setting;
        std::string description = {}; // If it is not that of its group.
    };

    // The type comes from the field alone, since std::type_identity_t keeps the value out of the
    // deduction. The value then converts as in a plain call, so a string literal will do for a
    // string field.
    template <class T> static Setting sets(Field<T> field, std::type_identity_t<T> value) {
        return {[=](const Style& style) { return (style.*field)() == value; },
                [=](Style& style) { style.*field = value; }};
    }

    StyleControls(Player& player, std::shared_ptr<Style> style) : player_(player), style_(std::move(style)) {}

    Style& style() const { return *style_; }
    // Every control reads the new style when `changed` is emitted. That makes widgets report
    // changes of their own, but they then equal the style and so write nothing.
    void show(std::shared_ptr<Style> style) {
        style_ = std::move(style);
        changed.emit();
    }

    // The order matters. The undo entry is made while the style still has its old values, the page
    // is laid out with the new ones, and the controls are refreshed last.
    void edit(const Undo& undo, const std::function<void(Style&)>& apply) {
        player_.add_undo_entry(undo.description, *style_, undo.merge_key);
        apply(*style_);
        player_.page_view.allocate();
        changed.emit();
    }

    // The style was edited, or another is on show.
    mutable sigc::signal<void()> changed;

    // One group of radio tiles. None of them is on while the style has a value that none offers.
    void tiles(const UiForm& row, const Undo& undo, const std::vector<Tile>& tiles, int width = 50) {
        // A GTK radio group cannot be cleared by switching its active button off, so a hidden
        // button takes the active state when no tile fits the style.
        Gtk::RadioButton& none = *row.make<Gtk::RadioButton>();
        ui_set_shown(none, false);
        for (const Tile& tile : tiles) {
            const auto radio = row.make<UiRadioButtonImage>(ui_icon(tile.icon)).size(width, 30).tooltip(tile.tooltip);
            radio->join_group(none);
            const Undo entry{tile.description.empty() ? undo.description : tile.description, undo.merge_key};
            // The signal comes when a radio goes off as well as on, and also when the follower
            // below sets it. Going from 10 to 20, the radio for 10 reports that it is off and is
            // ignored, and the one for 20 makes the edit. If the follower lit it, the setting
            // already holds and nothing is written.
            radio->signal_toggled().connect([this, radio, entry, setting = tile.setting] {
                if (radio->get_active() && !setting.holds(style()))
                    edit(entry, setting.apply);
            });
            // Only a radio that is on hands over to the hidden one. If each tile that does not fit
            // did so, a later tile would put out the one that does.
            follow(*radio, [this, radio, &none, holds = tile.setting.holds] {
                if (holds(style()))
                    radio->set_active();
                else if (radio->get_active())
                    none.set_active();
            });
        }
    }

    UiItem<UiCheckButton> check(const UiForm& form, const std::string& label, const Undo& undo, Field<bool> field) {
        const auto button = form.make<UiCheckButton>(label).halign(Gtk::ALIGN_START);
        follow(*button, [this, button, field] { button->set_active(style().*field); });
        // Refreshing the button also fires this signal, but the style then has the value already,
        // so no undo entry is made.
        button->signal_toggled().connect([this, button, undo, field] {
            if (const Setting wanted = sets(field, button->get_active()); !wanted.holds(style()))
                edit(undo, wanted.apply);
        });
        return button;
    }

    // Without a gradient field the swatch always reads as plain, and its gradient part is not
    // written back.
    UiItem<UiColorView> color(const UiForm& row, const std::string& tooltip, const std::string& description,
                              Field<Color> color, Field<bool> gradient = nullptr, int folded_row = PALETTE_MAIN_ROW) {
        const auto view = row.make<UiColorView>(ColorOptions{gradient != nullptr, folded_row}).tooltip(tooltip);
        bind(
            *view, view->swatch,
            [=](const Style& style) {
                return Swatch{style.*color, gradient && style.*gradient};
            },
            [=](Style& style, const Swatch& swatch) {
                style.*color = swatch.color;
                if (gradient)
                    style.*gradient = swatch.gradient;
            },
            [=](const Swatch&) { return description; });
        return view;
    }

    // The size is optional as a field, but not in the choice: if a size field is given, the font
    // that the button reports must contain a size, because it is dereferenced when written.
    UiItem<UiFontButton> font(const UiForm& row, const std::string& tooltip, const std::string& description,
                              Field<std::string> family, Field<std::string> face, Field<int> size = nullptr) {
        const auto button = row.make<UiFontButton>().tooltip(tooltip);
        bind(
            *button, button->font,
            [=](const Style& style) {
                return FontChoice{style.*family, style.*face, size ? std::optional((style.*size)()) : std::nullopt};
            },
            [=](Style& style, const FontChoice& font) {
                style.*family = font.family;
                style.*face = font.style;
                if (size)
                    style.*size = *font.size;
            },
            [=](const FontChoice& font) { return description + "'" + font.to_string() + "'"; });
        return button;
    }

    // The widget is held by reference, and the condition is tested again after each edit and each
    // show().
    void sensitive_when(Gtk::Widget& widget, std::function<bool(const Style&)> holds) {
        follow(widget, [this, &widget, holds] { widget.set_sensitive(holds(style())); });
    }

private:
    // Passes the object itself as the thing to watch, since it offers a `changed` signal as a
    // Property does.
    void follow(Gtk::Widget& widget, const std::function<void()>& update) { ui_follow(widget, update, *this); }

    // Ties the value that a widget shows to the fields that make it up.
    template <class T> void bind(Gtk::Widget& widget, Property<T>& shown, auto read, auto write, auto describe) {
        // From the style to the widget. Assigning `shown` can set off the handler below, which
        // finds it equal to the style and stops there.
        follow(widget, [this, &shown, read] { shown = read(style()); });
        // From the widget to the style. The comparison is what keeps the two directions from
        // chasing each other: when show() brings in a red style, `shown` turns red, equals what is
        // read back, and no edit follows. These edits have no merge key.
        shown.changed.connect([this, &shown, read, write, describe] {
            if (shown() != read(style()))
                edit({describe(shown())}, [&](Style& style) { write(style, shown()); });
        });
    }

    Player& player_;
    std::shared_ptr<Style> style_;
};

} // namespace koralu
