#include "dialogs/options/preference-pages.h"
#include "dialogs/options/reorder.h"
#include "player/player.h"
#include "player/web-links.h"
#include "symbols/symbol-libraries.h"

namespace koralu {

void fill_symbols_page(const UiForm& page, Preferences& draft, const Player& player) {
    const UiForm section = page.section(_("Symbol libraries"));
    section.label(i18n_with_colon(_("Order the symbol libraries by preference")));
    UiTreeView& list = *Gtk::make_managed<UiTreeView>(Gtk::make_managed<UiCellRendererText>());
    section.scrolled(list, {200, 230}).margins({.bottom = 10, .right = 40});
    const auto name = section.label("", UiLabelStyle::BODY_HIGHLIGHT);
    const auto counts = section.label("");
    const auto licence = section.paragraph("", 400).margins({.right = 40});
    const auto get_more = [&player] { visit_web_page(player, WebPage::SYMBOLS); };
    page.link(_("Get more symbols"), get_more).at_end().margins({.left = 20});

    // The preferences name only libraries that are installed.
    const auto library = [&player](const std::string& id) -> const SymbolLibrary& {
        return *player.symbol_libs.from_name(id);
    };
    const auto show = [=, &list, &draft] {
        list.set_rows(ui_rows(draft.symbol_libs(), [&](const std::string& id) {
            return library(id).full_name().empty() ? id : library(id).full_name();
        }));
        if (list.selected() < 0)
            return;
        const SymbolLibrary& shown = library(draft.symbol_libs().at(list.selected));
        name->set_text(list.rows().at(list.selected).text);
        const int n_symbols = shown.n_symbols(), n_words = shown.n_tokens();
        counts->set_text(string_printf("%d %s, %d %s. ", n_symbols, ngettext("symbol", "symbols", n_symbols), n_words,
                                       ngettext("word", "words", n_words)));
        // Our own library's text is in the catalogues; the others' stand as their libraries give them. An empty
        // text must not reach gettext, which would give the catalogue's header for it.
        licence->set_text(shown.licence().empty() ? "" : _(shown.licence().c_str()));
    };
    ui_follow(list, show, draft.symbol_libs, list.selected);
    // Some may still be loading.
    for (const std::string& id : draft.symbol_libs())
        ui_follow(list, show, library(id).full_name, library(id).n_tokens);

    list.on_reorder([&draft](int from, int to) { draft.symbol_libs = reordered(draft.symbol_libs(), from, to); });
    if (!list.rows().empty())
        list.selected = 0;
}

} // namespace koralu
