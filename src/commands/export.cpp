#include "commands/export.h"

#include "bar/bar.h"
#include "base/paths.h"
#include "config/users.h"
#include "model/board.h"
#include "pickers/settings-dialog.h"
#include "view/page-view.h"

#include <glibmm/datetime.h>
#include <gtkmm/clipboard.h>

namespace koralu {
namespace {

// Leaves room in a file's name for the time and the suffix.
constexpr std::size_t LONGEST_PAGE_NAME = 180;

Path capture_filename(Player& player) {
    const auto now = Glib::DateTime::create_now_local();
    const Path folder = util_user_doc_filename(_("Captures")) / to_plain_file_name(player.users.active_user_name()()) /
                        now.format("%Y_%m_%d").raw() / player.board().filename()().filename();
    const std::string page = util_ellipsize_string(player.page().name(), LONGEST_PAGE_NAME);
    return folder / to_plain_file_name(now.format("%H_%M_%S-").raw() + page + ".pdf");
}

} // namespace

void CmdExportPdf::act(Player& player, Cell&) const {
    const Path file = capture_filename(player);
    if (!make_folder(file.parent_path()) || !player.page_view.draw_to_pdf(file))
        g_warning("Could not export the page to %s", file.c_str());
}

// With nothing to copy, the clipboard keeps what it held.
void CmdCopyToClipboard::act(Player& player, Cell&) const {
    const auto clipboard = Gtk::Clipboard::get();
    if (as_text) {
        if (const std::string text = player.bar.text(); !text.empty())
            clipboard->set_text(text);
    } else if (const Pixbuf image = player.bar.images()) {
        clipboard->set_image(image);
    }
}

std::string CmdCopyToClipboard::to_string(Player&, const Cell&) const {
    return string_printf("%s %s", _("Copy to clipboard"), as_text ? _("as text") : _("as image"));
}

bool CmdCopyToClipboard::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(*this, player, parent, cell);
    dialog.form.radio(_("Copy as image"), dialog.draft.as_text, false).width(300);
    dialog.form.radio(_("Copy as text"), dialog.draft.as_text, true);
    return dialog.run();
}

} // namespace koralu
