/*
 * Runs the export as a chain in which an empty answer ends it: select pages, choose a file, write.
 * The pages are drawn one after another into a single document, which is saved at the end, while a
 * callback reports progress. The result of the save is carried out of that callback, and a failure
 * is told to the user.
 */
#include "dialogs/editor/export-pdf.h"

#include "base/paths.h"
#include "base/text.h"
#include "config/settings.h"
#include "dialogs/editor/page-selection.h"
#include "player/board-files.h"
#include "ui/message-dialog.h"
#include "view/page-export.h"

namespace koralu {
namespace {

constexpr Size PAPER{1680, 945};

// The suggested name swaps the last extension of the board's name: "a.b.zip" would be offered as
// "a.b.pdf".
std::optional<Path> choose_file(Player& player, Gtk::Window* parent) {
    return nwin_file_chooser(parent, {.title = _("Export to PDF"),
                                      .type = NWinFileChooserType::SAVE,
                                      .purpose = player.settings.fc_guid_export_pdf,
                                      .default_name = Path(board_name(player.board())).stem().string() + ".pdf",
                                      .initial_folder = util_user_doc_filename(),
                                      .filters = {{_("PDF files"), "*.pdf"}},
                                      .suffix = ".pdf",
                                      .suffix_minds_case = true});
}

bool write_pdf(Player& player, const std::vector<PageList::PagePtr>& pages, const Path& file,
               const BoardFiles::Progress& progress) {
    PdfDocument document(PAPER);
    const auto& all = player.board().page_list.pages();
    for (const auto& page : pages) {
        // The fraction is the page's place in the whole board, not in the selection: the third of
        // 12 pages gives 0.25.
        progress(float(std::ranges::find(all, page) - all.begin() + 1) / float(all.size()));
        // Comes before add_page, so that the page is drawn with its refreshed texts.
        player.refresh_text_contents(*page);
        document.add_page(*page, player.board().ref_width(), player.preferences, player.bar);
    }
    return document.save(file);
}

} // namespace

void dlg_export_pdf(Player& player, Gtk::Window* parent) {
    const auto pages =
        PageSelection(player, parent, player.board(), _("Export to PDF"), _("Select the pages you want to export"))
            .run();
    // An empty selection, which is also what cancelling gives, skips the file chooser.
    const auto file = pages.empty() ? std::nullopt : choose_file(player, parent);
    if (!file)
        return;

    // Set inside the callback and read as soon as show_progress returns, so the callback has to
    // have finished by then.
    bool written = false;
    player.files.show_progress(_("Exporting to"), *file,
                               [&](const auto& progress) { written = write_pdf(player, pages, *file, progress); });
    if (!written)
        // TRANSLATORS: Followed by a space and the name of a file.
        ui_tell(parent, _("Could not create") + (" " + string_make_valid(file->string())));
}

} // namespace koralu
