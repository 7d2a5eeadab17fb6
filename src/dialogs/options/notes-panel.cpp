/*
 * Shows the active user's notes in a list and carries out changes to them at once, without a
 * draft. Deleting and importing both end in follow_change, which has the player load its notes
 * again and then redraws the list. Exporting only copies the notes file. The list is first filled
 * when the panel is mapped, and `has_notes_` records whether it has rows and enables the buttons
 * that need some.
 */
#include "dialogs/options/notes-panel.h"

#include "bar/notes.h"
#include "base/paths.h"
#include "config/settings.h"
#include "config/users.h"
#include "dialogs/options/file-errors.h"
#include "player/player.h"

#include <ranges>

namespace koralu {
namespace {

// Serves both as the suffix for an exported file and in the chooser's filter, so that exported
// files are found again on import.
constexpr char NOTES_SUFFIX[] = ".knt";
constexpr UiIconTextLayout NOTE_LAYOUT{
    .cell_height = 88, .label_x = 24, .label_y = 51, .font_size = 15, .label_after_pixbuf = true};

} // namespace

NotesPanel::NotesPanel(Player& player)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 10), player_(player), list_(*Gtk::make_managed<UiTreeView>(NOTE_LAYOUT)) {
    const UiForm form(*this);
    form.scrolled(list_, {200, 140});
    list_.add_button("delete", [this](int index) { delete_note(index); });

    const UiForm buttons = form.row(20);
    buttons.raised_button(_("Delete all notes"), [this] { delete_all(); }).width(210).sensitive_when(has_notes_);
    buttons.flat_button(_("Export"), [this] { export_notes(); }).width(110).sensitive_when(has_notes_);
    buttons.flat_button(_("Import"), [this] { import_notes(); }).width(110);
}

// Many notes take a while to draw, so that waits until someone looks.
void NotesPanel::on_map() {
    // False means either not drawn yet or no notes at all. An empty panel is therefore filled
    // again each time it is mapped, which costs little, while one with rows is not drawn twice.
    if (!has_notes_)
        show_notes();
    // The base class does the actual mapping, so this call must stay.
    Gtk::Box::on_map();
}

void NotesPanel::show_notes() {
    // A row's index is the note's index in `player_.notes`, and delete_note relies on that.
    list_.set_rows(ui_rows(std::views::iota(0, player_.notes.count()), [this](int index) {
        const NotesNote& note = *player_.notes.note(index);
        return UiRow{note.total_text(), fit_pixbuf(note.build_total_pixbuf(), {-1, 64})};
    }));
    has_notes_ = !list_.rows().empty();
    // An empty list has no row 0, so -1 stands for no selection.
    list_.selected = has_notes_ ? 0 : -1;
}

// On failure the user is told which file could not be written, and the list stays as it was. On
// success the order matters: show_notes reads `player_.notes`, so the player has to load them
// first.
void NotesPanel::follow_change(bool saved) {
    if (!saved)
        return tell_could_not_create(window(), player_.notes.filename());
    player_.load_notes();
    show_notes();
}

void NotesPanel::delete_note(int index) {
    if (ui_ask(window(), _("Are you sure you want to delete this note?")))
        follow_change(player_.notes.delete_note(index));
}

void NotesPanel::delete_all() {
    if (ui_ask(window(), _("Are you sure you want to delete all notes?")))
        follow_change(player_.notes.delete_all());
}

void NotesPanel::export_notes() {
    // For a user called "guest" the suggested name is "Notes_guest" in English. The second pair of
    // parentheses reads the property's value.
    const auto file = choose({.title = _("Export notes"),
                              .type = NWinFileChooserType::SAVE,
                              // TRANSLATORS: The start of a file's name, which an underscore and the user's name
                              // follow.
                              .default_name = _("Notes") + ("_" + player_.users.active_user_name()()),
                              .suffix = NOTES_SUFFIX,
                              .suffix_minds_case = true});
    // No file means that the user cancelled, and then nothing is copied or reported.
    if (file && !util_copy_file(player_.notes.filename(), *file))
        tell_could_not_create(window(), *file);
}

void NotesPanel::import_notes() {
    const auto file = choose({.title = _("Import notes")});
    // The test for a file comes first, because the question reads its name. Cancelling the chooser
    // thus also skips the question.
    if (!file ||
        // TRANSLATORS: Followed by the name of a notes file, and then by " with your notes?".
        !ui_ask(window(), _("Do you want to merge ") + string_make_valid(file->filename().string()) +
                              // TRANSLATORS: Ends the question that "Do you want to merge " and a file's name begin.
                              _(" with your notes?")))
        return;
    // The file is read into an object of its own, so one that is missing or damaged is reported
    // before the user's notes are touched.
    Notes imported;
    imported.load_from_file(*file);
    if (!file_exists(*file) || imported.file_is_damaged())
        tell_could_not_open(window(), *file);
    else
        follow_change(player_.notes.merge(imported));
}

// Adds what export and import have in common: the purpose, the starting folder and the filter. The
// caller's title, type and suffix are kept, since only these three fields are overwritten.
std::optional<Path> NotesPanel::choose(NWinFileRequest request) {
    request.purpose = player_.settings.fc_guid_export_notes;
    request.initial_folder = util_user_doc_filename();
    request.filters = {{_("Koralu notes"), std::string("*") + NOTES_SUFFIX}};
    return nwin_file_chooser(window(), request);
}

} // namespace koralu
