/*
 * Builds the page with the notes, the user dictionary and the format of predicted text. The three
 * differ in when they take hold: the notes panel works on the player's own notes, the dictionary
 * edits `words`, and the remaining controls edit the draft. The list of words is redrawn from
 * `words` whenever it changes, so the handlers change only that object and never the rows.
 */
#include "dialogs/options/notes-panel.h"
#include "dialogs/options/preference-pages.h"
#include "dialogs/options/user-words.h"
#include "ui/message-dialog.h"

namespace koralu {
namespace {

void add_typed_word(UiEntry& entry, UserWords& words) {
    const std::string word = entry.get_text();
    if (string_trim(word).empty())
        return;
    // A word that is refused stays in the entry, where the user can alter it. Only an accepted one
    // is cleared away, ready for the next.
    if (!words.add(word))
        // TRANSLATORS: After the word in single quotes and a space.
        return ui_tell(ui_window_of(entry), "'" + word + "' " + _("is already in the dictionary"));
    entry.set_text("");
    entry.grab_focus();
}

void fill_dictionary(const UiForm& form, UserWords& words) {
    UiTreeView& list = *Gtk::make_managed<UiTreeView>(Gtk::make_managed<UiCellRendererText>());
    form.scrolled(list, {200, 100});
    list.add_button("delete", [&words](int index) { words.remove(index); });
    list.on_reorder([&words](int from, int to) { words.move(from, to); });
    const auto show = [&list, &words] {
        // This has to be worked out before set_rows, while the list still has its old rows. With 3
        // rows shown and 4 words, the new last row, index 3, gets selected. An empty list does not
        // count as grown, so the first filling does not jump to the end.
        const bool grown = !list.rows().empty() && words.words()().size() > list.rows().size();
        list.set_rows(ui_rows(words.words()(), string_make_valid));
        if (grown)
            list.selected = int(list.rows().size()) - 1;
    };
    // Deleting, moving and adding all come back through here, which keeps the row indexes that the
    // list hands out in step with the words.
    ui_follow(list, show, words.words());

    const UiForm adding = form.row();
    const auto entry = adding.make<UiEntry>().expand().valign(Gtk::ALIGN_CENTER);
    const auto add = [entry, &words] { add_typed_word(*entry, words); };
    // Enter and the button share one handler, so both treat blank and duplicate words alike.
    entry->signal_activate().connect(add);
    adding.image_button("add", _("Add word to dictionary"), add);
}

} // namespace

void fill_notes_page(const UiForm& page, Preferences& draft, Player& player, UserWords& words) {
    page.section(_("Notes")).make<NotesPanel>(player).margins({.right = 40});

    const UiForm dictionary = page.section(_("User dictionary"));
    fill_dictionary(dictionary.column(5).margins({.right = 40}), words);
    dictionary.check(_("Add words from prediction cells"), draft.allow_add_to_dictionary);

    page.section(_("Predicted text format")).combo(draft.predicted_text_format);
}

} // namespace koralu
