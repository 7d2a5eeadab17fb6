#include "dialogs/editor/edit-style.h"

#include "dialogs/editor/cell-style-panel.h"
#include "dialogs/editor/page-style-panel.h"
#include "model/board.h"
#include "pickers/text-input.h"
#include "ui/message-dialog.h"

namespace koralu {
namespace {

using StylePtr = CellStyleList::StylePtr;

constexpr int CELL_PANEL_SPACING = 22;
constexpr int PAGE_PANEL_SPACING = 24;

// Asks for a name, and offers the board's whole style under it to new boards.
void save_user_style(Gtk::Window* parent, const BoardStyle& style) {
    const auto objection = [](const std::string& name) -> std::optional<std::string> {
        if (is_plain_file_name(name))
            return std::nullopt;
        return _("That name cannot be used for a style. Please enter a different name.");
    };
    const auto name =
        dlg_ask_name(parent, {_("Save style"), i18n_with_colon(_("Enter a name for the style"))}, objection);
    if (!name)
        return;

    const auto known = BoardStyle::available_styles();
    if (const auto namesake = std::ranges::find(known, *name, &StyleFile::display_name); namesake != known.end()) {
        if (namesake->is_preset)
            return ui_tell(parent,
                           // TRANSLATORS: Followed by a space, the style's name in single quotes and a full stop.
                           _("There is a preset style") + (" '" + *name + "'. ") +
                               // TRANSLATORS: The sentence after "There is a preset style 'name'."
                               _("Please choose a different name"));
        if (!ui_ask(parent,
                    // TRANSLATORS: Followed by a space, the style's name in single quotes, a space and "exists".
                    _("The style") + (" '" + *name + "' ") +
                        // TRANSLATORS: Ends "The style 'name' exists", which a full stop follows.
                        _("exists") + ". " + _("Do you want to overwrite it?")))
            return;
    }
    if (!style.save_user_style(*name))
        ui_tell(parent, _("The style could not be saved."));
}

// The list of the board's cell styles, and beside it the panel that edits the selected one.
class CellStylesTab {
public:
    CellStylesTab(Player& player, Gtk::Window& window, const UiForm& side, const UiForm& column)
        : player_(player), board_(player.board()), styles_(board_.style->cell_style_list), window_(window),
          panel_(player, column, styles_.default_style()) {
        side.scrolled(list_, {210, 370})->set_max_content_width(300);
        const UiForm buttons = side.row(0);
        buttons.image_button("add", _("New cell style"), [this] { add_style(); });
        buttons.image_button("rename", _("Rename cell style"), [this] { rename_style(); }).at_end();
        const auto remove = buttons.image_button("delete", _("Delete cell style"), [this] { delete_style(); }).at_end();
        panel_.sensitive_when(*remove, [this](const CellStyle& style) {
            return !style.locked() && &style != styles_.default_style().get();
        });
        side.image_button("save_dialog", _("Save style"), [this] { save_user_style(&window_, *board_.style); });

        list_styles(0);
        list_.selected.changed.connect([this] {
            if (list_.selected() >= 0)
                panel_.show(styles_.cell_styles().at(list_.selected));
        });
        panel_.changed.connect([this] { list_styles(list_.selected); });
    }

private:
    void list_styles(int selected) {
        list_.set_rows(ui_rows(styles_.cell_styles(), [](const StylePtr& style) {
            return UiRow{style->display_name, style->create_thumb({40, 40})};
        }));
        list_.selected = selected;
    }

    // Nothing if the user cancels, or leaves the name as it is.
    std::optional<std::string> ask_name(const char* title, const std::string& message,
                                        const std::string& present = {}) {
        const auto objection = [&](const std::string& name) -> std::optional<std::string> {
            if (name != present && (styles_.style_from_name(name) || name == panel_.style().display_name()))
                return _("A style with that name already exists. Please enter a different name.");
            return std::nullopt;
        };
        const auto name = dlg_ask_name(&window_, {title, i18n_with_colon(message), present}, objection);
        return name == present ? std::nullopt : name;
    }

    void add_style() {
        const auto name = ask_name(_("New cell style"), _("Enter a name for the new cell style"));
        if (!name)
            return;
        // TRANSLATORS: Followed by a space and the style's name in single quotes.
        player_.add_undo_entry(_("add cell style") + (" '" + *name + "'"), styles_);
        const StylePtr style = styles_.add_cell_style(*name);
        style->copy_from(*styles_.default_style(), false);
        styles_.rename_cell_style(*style, *name);
        style->locked = false;
        style->command_type = std::string("CmdSay");
        list_styles(int(styles_.cell_styles().size()) - 1);
    }

    void rename_style() {
        if (const auto name =
                ask_name(_("Rename cell style"), _("Enter a new name for the cell style"), panel_.style().display_name))
            // TRANSLATORS: Followed by a space and the new name in single quotes.
            panel_.edit({_("change cell style name to") + (" '" + *name + "'")},
                        [&](CellStyle& style) { styles_.rename_cell_style(style, *name); });
    }

    void delete_style() {
        const std::string question =
            // TRANSLATORS: Followed by a space and the style's name in single quotes, which the next text closes.
            _("Are you sure you want to delete cell style") + (" '" + panel_.style().display_name()) +
            // TRANSLATORS: Closes the quotes around a style's name, and the question before it.
            _("'?");
        if (!ui_ask(&window_, question, {.secondary = _("Cells using it will be assigned the default style.")}))
            return;
        // The pages too, since the style's cells are given the default one.
        // TRANSLATORS: Followed by a space and the style's name in single quotes.
        player_.add_undo_entry(_("delete cell style") + (" '" + panel_.style().display_name() + "'"),
                               {&styles_, &board_.page_list});
        styles_.delete_cell_style(panel_.style());
        list_styles(0);
    }

    Player& player_;
    Board& board_;
    CellStyleList& styles_;
    Gtk::Window& window_;
    CellStylePanel panel_;
    UiTreeView list_{{.cell_height = 50, .pixbuf_margin_y = 6, .label_y = 31, .whole_text = true}};
};

template <class Panel>
bool edit_one_style(Player& player, Gtk::Window* parent, const std::string& title, int spacing, const auto& style) {
    UiDialog dialog(parent, title);
    dialog.offer_back();
    Panel panel(player, dialog.content.column(spacing), style);
    return dialog.run() == UiDialog::BACK;
}

} // namespace

void dlg_edit_style(Player& player, Gtk::Window* parent) {
    UiDialog dialog(parent, _("Edit style"));
    UiNotebook& notebook = *dialog.content.border(0).make<UiNotebook>().margins({5, 5});
    notebook.draw_outline = false;

    const UiForm cells = dialog.content.page(notebook, _("Cell styles")).row(30);
    const UiForm side = cells.column(0);
    CellStylesTab cell_styles(player, dialog, side, cells.column(CELL_PANEL_SPACING).expand());
    PageStylePanel page_style(player, dialog.content.page(notebook, _("Page style"), PAGE_PANEL_SPACING),
                              player.board().style->page_style);
    dialog.run();
}

bool dlg_edit_cell_style(Player& player, Gtk::Window* parent, const Cell& cell) {
    const std::string name = cell.uses_custom_style() ? C_("style", "Custom") : cell.style()->display_name();
    return edit_one_style<CellStylePanel>(player, parent, _("Cell style") + (" - " + name), CELL_PANEL_SPACING,
                                          cell.style());
}

bool dlg_edit_page_style(Player& player, Gtk::Window* parent, const Page& page) {
    return edit_one_style<PageStylePanel>(player, parent, _("Page style") + (" - " + page.name()), PAGE_PANEL_SPACING,
                                          page.style());
}

} // namespace koralu
