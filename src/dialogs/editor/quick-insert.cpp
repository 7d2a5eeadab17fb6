/*
 * Runs four small dialogs that complete a draft cell: one for a message, one for letters, one for
 * a jump and one for an answer. Each builds a QuickInsert, adds the rows it needs and calls run(),
 * which shows the window and, once confirmed, copies the text and the picture into the draft. The
 * text property ties the parts together: the entry or the chosen page sets it, and the symbol
 * strip searches for it. What belongs to one kind of cell, such as its grammar, letters or target
 * page, is handled by the function for that kind.
 */
#include "dialogs/editor/quick-insert.h"

#include "base/text.h"
#include "commands/jump.h"
#include "commands/message.h"
#include "config/settings.h"
#include "language/conjugation/conjugation.h"
#include "model/board.h"
#include "pickers/edit-text.h"
#include "pickers/page-name.h"
#include "pickers/pages.h"
#include "pickers/pick-symbol.h"
#include "pickers/symbol-picker.h"
#include "player/player.h"
#include "ui/dialog.h"

namespace koralu {
namespace {

// What all four share. Symbols are suggested for the draft's text, and the best one is taken unless the user chooses.
class QuickInsert {
public:
    // The draft must have a fixed text, because `text` refers to the property inside it. Clearing
    // it here and typing later both change that property directly, so the draft has changed even
    // when run() gives false.
    QuickInsert(Player& player, Gtk::Window* parent, const char* title, Cell& draft)
        : text(draft.fixed_text()->text), strip(player.symbol_libs), window(parent, title), player_(player),
          draft_(draft) {
        window.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
        text = std::string();
    }

    void add_entry(const char* hint) { ui_pop_out_entry(window.content.row(5).width(480), text, hint)->grab_focus(); }

    void add_symbols(int space = 10) {
        const UiForm row = window.content.row().margins({space, space});
        row.add(strip).expand();
        const auto browse = [this] {
            // An empty picture leaves the selection of the strip as it was.
            if (auto picture = dlg_pick_symbol(&window, player_.symbol_libs, player_.settings, text))
                strip.set_current(std::move(picture));
        };
        row.flat_button("...", browse, 30).tooltip(_("More symbols"));
        ui_follow(
            strip, [this] { suggest(); }, text);
        // Activating a symbol confirms the whole dialog, just as its default button does.
        strip.activated.connect([this] { window.activate_default(); });
    }

    // A text in the middle of the cell leaves no room for a picture.
    void add_symbols_if_they_fit(int space = 10) {
        if (!util_anchor_is_middle(draft_.style()->text_pos))
            add_symbols(space);
    }

    // With `needs_text` the OK button is off while the text is empty. The jump dialog passes
    // false, since its text is the name of a page and not something typed. The draft's own text
    // and picture are written only after the user confirms.
    bool run(bool needs_text = true) {
        const auto ok = window.cancel_ok(UiDialog::Order::OK_CANCEL);
        if (needs_text)
            ok.sensitive_when(!ui_is(text, ""));
        if (!window.run_ok())
            return false;
        draft_.text = text;
        draft_.picture = strip.get_selected();
        return true;
    }

    // Looks at the first command of the draft, which must exist and be of this kind. The cast is
    // to a reference, so another kind throws std::bad_cast.
    template <class Kind> Kind& command() const { return dynamic_cast<Kind&>(*draft_.commands().front()); }

    Property<std::string>& text;
    UiSymbolPicker strip;
    UiDialog window;

private:
    void suggest() {
        strip.search(text);
        // A search that leaves item 0 selected moves on to item 1, while a selection further along
        // is left alone.
        if (strip.selected_item() == 0)
            strip.select_item(1);
    }

    Player& player_;
    Cell& draft_;
};

// The styles "Verbs" and "People" stand for kinds of word.
void guess_grammar(FixedText& content, const CellStyle& style, I18nLang language) {
    // Case does not count, so "Verbs" and "verbs" are the same. Under any other style name the
    // grammar stays untouched.
    const std::string kind = string_lower(style.name());
    if (kind == "verbs") {
        content.grammar_category = ConjugationGrammarCategory::VERB;
    } else if (kind == "people") {
        const auto [person, number] = Conjugation::guess_noun_person_number(language, string_lower(content.text()));
        content.grammar_category = ConjugationGrammarCategory::NOUN;
        content.noun_person = person;
        content.noun_number = number;
    }
}

} // namespace

bool dlg_insert_cell_say(Player& player, Gtk::Window* parent, Cell& draft, Cell& place) {
    FixedText& content = *draft.fixed_text();
    QuickInsert dialog(player, parent, _("Say"), draft);
    dialog.add_entry(_("Message"));
    dialog.add_symbols();

    const UiForm row = dialog.window.buttons().row();
    row.image(ui_icon("cell_grammar"));
    const auto grammar = row.link("", [&] { content.configure(player, dialog.window, place); });
    grammar->font_style = std::string("Regular");
    // Guesses anew when the text changes, so what the user sets through the link lasts until the
    // next change of the text.
    ui_follow(
        *grammar, [&] { guess_grammar(content, *draft.style(), player.settings.language); }, dialog.text);
    // Watches the grammar itself, so the label is right whether the guess or the configuration
    // changed it.
    ui_follow(
        *grammar, [&] { grammar->set_label(content.grammar_description()); }, content.grammar_category,
        content.noun_person, content.noun_number, content.lang);
    return dialog.run();
}

bool dlg_insert_cell_type(Player& player, Gtk::Window* parent, Cell& draft) {
    QuickInsert dialog(player, parent, _("Type letters"), draft);
    dialog.add_entry(_("Letters"));
    dialog.add_symbols_if_they_fit();
    if (!dialog.run())
        return false;
    // Written after run(), so a cancelled dialog leaves the command's letters as they were.
    dialog.command<CmdType>().letters = dialog.text;
    return true;
}

bool dlg_insert_cell_jump(Player& player, Gtk::Window* parent, Cell& draft) {
    Board& board = player.board();
    QuickInsert dialog(player, parent, _("Jump"), draft);
    // Refers to the command's own property, so choosing a page changes the draft at once. An index
    // without a page is replaced by that of the home page, because the follower below dereferences
    // the page it looks up.
    Property<int>& target = dialog.command<CmdJump>().page_index;
    if (!board.page_list.page_by_index(target))
        target = board.page_list.home_page()->index;
    const auto add_page = [&] {
        const std::string message = i18n_with_colon(_("Enter a name for the new page"));
        if (const auto name = dlg_new_page_name(&dialog.window, board.page_list, message)) {
            // Setting the target also puts the new page's name into the text through the follower
            // below. The board is marked as modified here and not on OK, because the page stays
            // even if the dialog is then cancelled.
            target = player.add_page_full(*name).index;
            board.modified = true;
            dialog.strip.grab_focus();
        }
    };

    const UiForm row = dialog.window.content.row(20).width(490);
    row.label(i18n_with_colon(_("Jump to")), UiLabelStyle::SUBHEAD).width(55);
    ui_page_button(row, player, target).width(200);
    row.raised_button(_("New page") + std::string("..."), add_page, 160).at_end();
    // The page name serves as the text of the cell, and so also as what the symbols are searched
    // for.
    ui_follow(
        *row, [&] { dialog.text = board.page_list.page_by_index(target)->name; }, target);
    dialog.add_symbols_if_they_fit(20);
    return dialog.run(false);
}

bool dlg_insert_cell_save_answer(Player& player, Gtk::Window* parent, Cell& draft) {
    QuickInsert dialog(player, parent, _("Remember answer"), draft);
    dialog.add_entry(_("Answer"));
    dialog.add_symbols();
    return dialog.run();
}

} // namespace koralu
