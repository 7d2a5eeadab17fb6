/*
 * Runs a dialog that ends in a picture from one of two sources. A change of `terms_` makes the
 * table search, and the table's signal then refreshes `has_selection_`, both labels and the scroll
 * position. OK or an activated cell answers with the selected symbol. A chosen or dropped file is
 * stored in `file_picture_` before FILE_TAKEN ends the dialog, and `run` picks the source by the
 * response.
 */
#include "pickers/pick-symbol.h"

#include "base/text.h"
#include "pickers/symbol-table.h"
#include "ui/dialog.h"
#include "ui/file-chooser.h"

#include <gtkmm/viewport.h>

namespace koralu {
namespace {

constexpr int FILE_TAKEN = 2;
constexpr Size LARGEST_PICTURE{600, 600};
// Eight columns of 90 and two margins of 5 take 730 of the width, which leaves 20 for the scroll
// bar. The height holds three rows and the margins: 3 * 90 + 10.
constexpr Size TABLE_VIEW{750, 280};
constexpr int WIDEST_DETAILS = 400;
constexpr int SPACING = 10;

// The first letter is split off by characters, not bytes, so an accented one stays whole. `dog`
// with the synonyms `hound` and `puppy` gives `Dog (hound, puppy)`.
std::string name_of(const SymbolLibrarySymbol& symbol) {
    const Glib::ustring name = symbol.name;
    std::string text = name.empty() ? "" : string_upper(name.substr(0, 1).raw()) + name.substr(1).raw();
    if (!symbol.synonyms.empty())
        text += " (" + string_join(symbol.synonyms, ", ") + ")";
    return text;
}

std::string details_of(const SymbolLibrarySearchResult& result) {
    const SymbolLibrarySymbol& symbol = *result.symbol;
    std::string text;
    if (symbol.word_type != SymbolLibraryWordType::OTHER)
        text += string_printf("%s. ", _(enum_label(symbol.word_type)));
    if (!symbol.category.empty())
        text += string_printf("%s: %s. ", _("Category"), symbol.category.c_str());
    return text + result.lib_full_name;
}

// A label takes the room that its text needs, and the dialog must not change its size under the pointer.
void set_text_within(UiLabel& label, Glib::ustring text, int width) {
    label.set_text(text);
    // Each turn drops one more character from `text` itself, while the dots go only to the label:
    // `house` is tried as `hous...`, then as `hou...`. An empty text ends the loop even if the
    // dots alone are too wide.
    while (label.text_width() > width && !text.empty())
        label.set_text(text.erase(text.size() - 1) + "...");
}

class DlgPickSymbol {
public:
    DlgPickSymbol(Gtk::Window* parent, const SymbolLibraries& libraries, const Settings& settings)
        : settings_(settings), dialog_(parent, _("Pick symbol"), UiDialogDecorationType::MINIMAL), table_(libraries) {
        entry_ = &*dialog_.content.entry(terms_, _("Search"), UiEntrySize::LARGE);

        const UiForm column = dialog_.content.column(SPACING);
        viewport_.set_shadow_type(Gtk::SHADOW_NONE);
        viewport_.add(table_);
        const auto scrolled = column.scrolled(viewport_, TABLE_VIEW);
        scrolled->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_ALWAYS);
        const UiForm labels = column.row(SPACING).size(-1, 20);
        labels.add(name_);
        labels.add(details_).at_end();

        dialog_.buttons().image_button("load", _("Load image from my computer"), [this] { choose_file(); });
        dialog_.cancel_ok(UiDialog::Order::OK_CANCEL).sensitive_when(has_selection_);

        ui_on_files_dropped(dialog_, [this](const std::vector<Path>& files) { take_dropped(files); });
        terms_.changed.connect([this] { table_.search(terms_); });
        table_.item_selected.connect([this] { show_selection(); });
        table_.activated.connect([this] {
            // The table signals Return even when it has no results, so the sensitivity of the OK
            // button is not enough here.
            if (has_selection_())
                dialog_.response(UiDialog::OK);
        });
    }

    std::optional<Picture> run(const std::string& search_terms) {
        terms_ = search_terms;
        if (search_terms.empty())
            entry_->grab_focus();
        else
            table_.grab_focus();
        const int response = dialog_.run();
        if (response == UiDialog::OK && has_selection_())
            return table_.get_selected()->picture();
        return response == FILE_TAKEN ? file_picture_ : std::nullopt;
    }

private:
    void show_selection() {
        const SymbolLibrarySearchResult* result = table_.get_selected();
        has_selection_ = result != nullptr;
        // The details are set first because the name gets the width they leave: beside details of
        // 400 it has 750 - 400 - 20 = 330.
        set_text_within(details_, result ? details_of(*result) : "", WIDEST_DETAILS);
        set_text_within(name_, result ? name_of(*result->symbol) : "",
                        TABLE_VIEW.width - details_.text_width() - 2 * SPACING);

        // Scrolls no further than needed: with a page of 280 at the top, the fourth row's area
        // from 270 to 370 moves the view to 90.
        const UiShape area = table_.selected_area();
        if (const auto view = viewport_.get_vadjustment(); view->get_page_size() >= 10)
            view->clamp_page(area.y, area.y + area.height);
    }

    void choose_file() {
        if (const auto file = util_dialog_load_picture(dialog_, settings_.fc_guid_open_image)) {
            file_picture_ = Picture::from_file(*file, LARGEST_PICTURE);
            dialog_.response(FILE_TAKEN);
        }
    }

    // The first file that can be read wins. If none can, the dialog stays open.
    void take_dropped(const std::vector<Path>& files) {
        for (const Path& file : files) {
            file_picture_ = Picture::from_file(file, LARGEST_PICTURE);
            if (file_picture_)
                return dialog_.response(FILE_TAKEN);
        }
    }

    const Settings& settings_;
    // Declared before the dialog, so that they outlive the controls bound to them.
    Property<std::string> terms_;
    Property<bool> has_selection_ = false;
    std::optional<Picture> file_picture_;

    UiDialog dialog_;
    UiEntry* entry_;
    Gtk::Viewport viewport_{{}, {}};
    UiSymbolTable table_;
    UiLabel name_;
    UiLabel details_;
};

} // namespace

std::optional<Picture> dlg_pick_symbol(Gtk::Window* parent, const SymbolLibraries& libraries, const Settings& settings,
                                       const std::string& search_terms) {
    return DlgPickSymbol(parent, libraries, settings).run(search_terms);
}

} // namespace koralu
