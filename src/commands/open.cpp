/*
 * Launches programs and documents and opens other boards, and lets their paths be stored relative
 * to the board file. In memory a command holds the resolved path; only the file holds a relative
 * one, with a flag beside it. Loading and saving therefore run in two steps: Registered handles
 * the plain fields, and then resolve_link or store_link deals with the path. Both dialogs share
 * one kind of browse button, which writes to the draft.
 */
#include "commands/open.h"

#include "base/paths.h"
#include "config/settings.h"
#include "native/nwin.h"
#include "pickers/settings-dialog.h"
#include "player/board-files.h"

namespace koralu {
namespace {

// For the key "uri" this gives "uri_is_relative". Reading and writing both go through it, so the
// two cannot drift apart.
std::string relative_flag(const FieldPlace& at) {
    return at.key + "_is_relative";
}

// It writes under the same key as Registered does for the field, so it has to run afterwards or
// the stored text would not match the flag.
void store_link(BoardBoardFile& file, const FieldPlace& at, const std::string& path) {
    const StoredPath stored = util_relativize_path(path, file.filename);
    file.key_file.set_string(at.group, at.key, stored.text);
    file.key_file.set_bool(at.group, relative_flag(at), stored.is_relative);
}

// Expects path to hold the text already loaded from the file, and replaces it with the full path.
void resolve_link(const BoardBoardFile& file, const FieldPlace& at, Property<std::string>& path) {
    // A missing flag counts as false, and the path then stays as it was loaded.
    if (file.key_file.get_bool(at.group, relative_flag(at), false))
        path = util_resolve_relative_path(path, file.filename).native();
}

// It stands at the start of the row of OK and Cancel.
void add_browse_button(UiDialog& dialog, Property<std::string>& path, NWinFileRequest request) {
    // The dialog and the path are captured by reference, so both must outlive the button. The
    // request is a copy, and the lambda is mutable so that it can set the folder in it.
    dialog.buttons().width(500).image_button("load", _("Find file in my computer"),
                                             [&dialog, &path, request]() mutable {
                                                 // Set anew at each click. If nothing is chosen, the
                                                 // path is left alone.
                                                 request.initial_folder = util_user_doc_filename();
                                                 if (const auto chosen = nwin_file_chooser(&dialog, request))
                                                     path = chosen->native();
                                             });
}

} // namespace

void CmdShellExecute::act(Player&, Cell&) const {
    // An empty uri ends the test early, so nothing is launched and no warning is logged.
    if (!uri().empty() && !nwin_shell_execute(uri, parameters))
        g_warning("Could not launch %s", uri().c_str());
}

std::string CmdShellExecute::to_string(Player&, const Cell&) const {
    // With the uri "list.txt" and the parameters "/p" the caption is "Launch list.txt /p"; without
    // parameters there is no trailing space.
    if (uri().empty())
        return _("Launch application");
    // TRANSLATORS: Followed by a space and the program or document, and then by its parameters.
    return _("Launch") + (" " + uri()) + (parameters().empty() ? "" : " " + parameters());
}

bool CmdShellExecute::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(*this, player, parent, cell);
    dialog.form.entry(dialog.draft.uri, _("Enter a path, program name or URL"), UiEntrySize::LARGE);
    dialog.form.entry(dialog.draft.parameters, _("Parameters"), UiEntrySize::LARGE);
    add_browse_button(dialog.window, dialog.draft.uri,
                      {.title = _("Pick file"), .purpose = player.settings.fc_guid_open_url});
    return dialog.run();
}

void CmdShellExecute::load_from_file(const BoardBoardFile& file, const std::string& group) {
    Registered::load_from_file(file, group);
    resolve_link(file, {group, "uri"}, uri);
}

void CmdShellExecute::save_to_file(BoardBoardFile& file, const std::string& group) const {
    Registered::save_to_file(file, group);
    store_link(file, {group, "uri"}, uri);
}

void CmdOpenBoard::act(Player& player, Cell&) const {
    // With no filename the user is not asked about closing the present board. If the answer is no,
    // open_board is not called.
    if (!filename().empty() && player.confirm_close_board())
        player.open_board(filename(), false);
}

std::string CmdOpenBoard::to_string(Player&, const Cell&) const {
    // TRANSLATORS: Followed by a space and the name of a board file, or of an application.
    return _("Open") + (" " + filename());
}

bool CmdOpenBoard::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(*this, player, parent, cell);
    dialog.form.entry(dialog.draft.filename, _("Enter the board path"), UiEntrySize::LARGE);
    add_browse_button(
        dialog.window, dialog.draft.filename,
        {.title = _("Open board"), .purpose = player.settings.fc_guid_open_board, .filters = {board_file_filter()}});
    return dialog.run();
}

void CmdOpenBoard::load_from_file(const BoardBoardFile& file, const std::string& group) {
    Registered::load_from_file(file, group);
    resolve_link(file, {group, "filename"}, filename);
}

void CmdOpenBoard::save_to_file(BoardBoardFile& file, const std::string& group) const {
    Registered::save_to_file(file, group);
    store_link(file, {group, "filename"}, filename);
}

} // namespace koralu
