/*
 * Edits a cell directly: changes are written to it at once, so closing the dialog has nothing left
 * to apply. The controls are bound to properties, whose change signals lead to the change_ and
 * use_ methods, while show_content and show_picture go the other way and fill the controls from
 * the cell. As filling them can set off the same signals, the change_ methods and use_preset
 * return early if the cell already has the value. dlg_edit_cell switches between this dialog and
 * the style editor.
 */
#include "dialogs/editor/edit-cell.h"

#include "dialogs/editor/command-list.h"
#include "dialogs/editor/edit-style.h"
#include "dialogs/editor/icon-section.h"
#include "model/board.h"
#include "pickers/edit-text.h"
#include "pickers/pick-symbol.h"
#include "pickers/symbol-picker.h"
#include "player/player.h"
#include "ui/dialog.h"
#include "ui/menu.h"

namespace koralu {
namespace {

using StylePtr = CellStyleList::StylePtr;

// A response code of the dialog. GTK's predefined ones are negative, so a positive number cannot
// be mistaken for them.
constexpr int EDIT_STYLE = 1;
// Made for the thumbnails of 36 pixels in add_style: after a margin of 6 they end at 42, well
// before the label at 60.
constexpr UiIconTextLayout STYLE_LAYOUT{.pixbuf_margin_x = 6, .pixbuf_margin_y = 6, .label_x = 60, .whole_text = true};

// For these kinds the user cannot choose a picture, and change_content clears the picture when the
// cell turns to another kind.
bool brings_its_picture(const TextContent::Type& type) {
    return type.kind == ContentKind::NOTES || type.kind == ContentKind::ANSWERS;
}

class DlgEditCell {
public:
    DlgEditCell(Player& player, Gtk::Window* parent, Cell& cell)
        : player_(player), cell_(cell), styles_(player.board().style->cell_style_list),
          dialog_(parent, _("Edit cell")) {
        dialog_.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
        const UiForm form = dialog_.content.column(16);
        const UiForm content = form.column(0);
        add_text(content.row());
        add_grammar(content.row().shown_when(has_fixed_text()));
        add_symbols(form.row());
        form.separator().margins({5, 5});
        add_style(icon_section(form, "cell_style", _("Style")).row(20));
        form.separator().margins({5, 5});
        commands_.emplace(player, dialog_, icon_section(form, "commands", _("Commands")).row(15), cell);
        // Comes last, because it uses entry_, which is null until add_text has run.
        show_content();
    }

    // True if the user asked for the style editor.
    bool run() { return dialog_.run() == EDIT_STYLE; }

private:
    UiCondition content_is(std::function<bool(const TextContent::Type&)> test) const {
        // The property is passed along with the test, as it is what the answer depends on.
        return {[this, test = std::move(test)] { return test(cell_.text_content()->type()); }, cell_.text_content};
    }
    UiCondition has_fixed_text() const {
        return content_is([](const auto& type) { return type.kind == ContentKind::STATIC; });
    }

    void add_text(const UiForm& row) {
        entry_ = &*ui_pop_out_entry(row.row(5).expand().shown_when(has_fixed_text()), text_, _("Text"));
        entry_->signal_activate().connect([this] { dialog_.response(UiDialog::OK); });
        text_.changed.connect([this] { change_text(); });
        row.live_label(content_name_, UiLabelStyle::SUBHEAD).expand().shown_when(!has_fixed_text());
        row.image_button("edit", _("Configure"), [this] { configure_content(); })
            .shown_when(content_is(&TextContent::Type::configurable));

        for (const auto& prototype : Registry<TextContent>::prototypes()) {
            const TextContent::Type& type = prototype->type();
            // The menu items refer to these actions. A std::list keeps each at its address while
            // more are added, which a vector would not.
            UiAction& action = content_actions_.emplace_back();
            action.activate.connect([this, prototype] { change_content(*prototype); });
            content_menu_.add_item(action, type.kind == ContentKind::STATIC ? _("Text") : _(type.name),
                                   ui_icon(std::string("tc_menu_") + type.image_name));
        }
        // `row` is captured by value, since the parameter is gone by the time the button is
        // pressed.
        const auto pop_up = [this, row] {
            content_menu_.popup_at_widget(&*row, Gdk::GRAVITY_SOUTH_EAST, Gdk::GRAVITY_NORTH_EAST, nullptr);
        };
        row.image_button("expand_down", _("Type of content"), pop_up).width(30);
    }

    void add_grammar(const UiForm& row) {
        row.image(ui_icon("cell_grammar"));
        row.live_label(grammar_).expand();
        row.image_button("edit", _("Edit grammar"), [this] { configure_content(); });
    }

    void add_symbols(const UiForm& row) {
        row.sensitive_when(!content_is(brings_its_picture));
        row.add(strip_).expand();
        strip_.item_selected.connect([this] { change_picture(strip_.get_selected()); });
        strip_.activated.connect([this] { dialog_.response(UiDialog::OK); });
        const auto browse = [this] {
            if (const auto picture = dlg_pick_symbol(&dialog_, player_.symbol_libs, player_.settings, text_))
                change_picture(picture);
            // Runs after a cancel too, and sets the strip back to the cell's picture and text.
            show_picture();
        };
        row.flat_button("...", browse, 30).tooltip(_("More symbols"));
    }

    void add_style(const UiForm& row) {
        std::vector<UiChoice<StylePtr>> choices;
        for (const StylePtr& style : styles_.cell_styles())
            choices.push_back({style, style->display_name, style->create_thumb({36, 36})});

        const UiForm column = row.column(12).expand();
        const UiForm preset = column.row(12);
        preset.radio(i18n_with_colon(_("Preset")), custom_, false);
        preset.combo(preset_, choices, {210, 30}, Gtk::make_managed<UiCellRendererIconText>(STYLE_LAYOUT))
            .sensitive_when(!UiCondition(custom_));
        column.radio(C_("style", "Custom"), custom_, true);
        row.column().image_button("edit", _("Edit style"), [this] { dialog_.response(EDIT_STYLE); });

        preset_.changed.connect([this] { use_preset(preset_); });
        // Leaving the custom style leads to the default style, not to the preset that was chosen
        // before.
        custom_.changed.connect([this] { custom_() ? use_custom_style() : use_preset(styles_.default_style()); });
    }

    // For content other than a fixed text, text_ and grammar_ keep their old values; the rows that
    // show them are hidden then.
    void show_content() {
        content_name_ = _(cell_.text_content()->type().name);
        if (const FixedText* fixed = cell_.fixed_text()) {
            text_ = fixed->text;
            grammar_ = fixed->grammar_description();
            entry_->grab_focus();
        }
        show_picture();
    }

    void show_picture() {
        strip_.set_current(cell_.picture);
        strip_.select_item(0);
        strip_.search(cell_.text);
    }

    void change_text() {
        // show_content assigns text_ as well. The cell has that text already, so this adds no undo
        // entry.
        if (!cell_.fixed_text() || cell_.fixed_text()->text() == text_())
            return;
        player_.add_undo_entry(text_().empty() ? _("clear cell text")
                                               // TRANSLATORS: Followed by a space and the text in single quotes.
                                               : _("set cell text to") + (" '" + text_() + "'"),
                               cell_, "CellSetText");
        cell_.set_fixed_text(text_);
        strip_.search(text_);
    }

    void change_content(const TextContent& prototype) {
        if (prototype.type().kind == cell_.content_kind())
            return;
        player_.add_undo_entry(_("change type of cell content"), cell_);
        // Asks the old content, so it must come before text_content is replaced.
        if (brings_its_picture(cell_.text_content()->type()))
            cell_.picture = std::optional<Picture>();
        cell_.text_alpha = false;
        // The prototype belongs to the registry and serves every cell, so the cell gets a clone.
        cell_.text_content = prototype.clone();
        player_.refresh_text_contents();
        show_content();
    }

    void configure_content() {
        if (cell_.text_content()->configure(player_, dialog_, cell_)) {
            player_.refresh_text_contents();
            show_content();
        }
    }

    // No picture means that the cell's picture is cleared.
    void change_picture(const std::optional<Picture>& picture) {
        if (picture == cell_.picture())
            return;
        if (picture)
            player_.add_undo_entry(_("change cell picture"), cell_);
        else
            player_.add_undo_entry(_("clear cell picture"), cell_, "CellClearPicture");
        cell_.picture = picture;
    }

    void use_preset(const StylePtr& style) {
        if (style == cell_.style())
            return;
        // TRANSLATORS: Followed by a space and the style's name.
        player_.add_undo_entry(_("set cell style to") + (" " + style->display_name()), cell_);
        // The cell comes before preset_, whose change signal calls this method again. That second
        // call then finds the style in place and returns; in the other order it would add an undo
        // entry of its own.
        cell_.style = style;
        preset_ = style;
    }

    void use_custom_style() {
        player_.add_undo_entry(_("set custom cell style"), cell_);
        // A custom style that the cell still has is taken up again. Otherwise a copy of its
        // present style is the start, so the look stays the same and later edits do not touch the
        // board's style.
        cell_.use_custom_style(cell_.custom_style() ? cell_.custom_style() : copy_of(*cell_.style(), false));
    }

    Player& player_;
    Cell& cell_;
    const CellStyleList& styles_;
    // The order of the members matters: preset_ is initialised from custom_, and both read cell_.
    // The actions and properties also outlive the dialog and menu declared after them.
    Property<std::string> text_, grammar_, content_name_;
    Property<bool> custom_ = cell_.uses_custom_style();
    Property<StylePtr> preset_ = custom_() ? styles_.default_style() : cell_.style();
    std::list<UiAction> content_actions_;

    UiDialog dialog_;
    UiEntry* entry_ = nullptr;
    UiMenu content_menu_;
    UiSymbolPicker strip_{player_.symbol_libs};
    // Optional because it needs a row of the form, which exists only once the constructor's body
    // runs.
    std::optional<CommandList> commands_;
};

} // namespace

void dlg_edit_cell(Player& player, Gtk::Window* parent, Cell& cell) {
    for (;;) {
        // The dialog is a temporary, gone before the style editor opens. Each round builds a new
        // one, which reads the cell's style afresh.
        if (!DlgEditCell(player, parent, cell).run())
            return;
        if (!dlg_edit_cell_style(player, parent, cell))
            return;
    }
}

} // namespace koralu
