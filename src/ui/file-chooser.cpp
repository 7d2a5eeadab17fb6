/*
 * Runs GTK's file chooser for opening, saving and picking folders, and keeps the last folder for
 * each purpose in a key file. nwin_file_chooser starts in the remembered folder, then loops until
 * the user cancels or a choice stands; for saving, that means after the suffix is added and any
 * overwriting agreed to. Only then is the folder remembered. The rest builds filters and turns
 * dropped URIs into paths.
 */
#include "ui/file-chooser.h"

#include "base/key-file.h"
#include "base/paths.h"
#include "ui/message-dialog.h"

#include <gdkmm/pixbuf.h>
#include <gdkmm/pixbufformat.h>
#include <glibmm/uriutils.h>
#include <gtkmm/filechooserdialog.h>

namespace koralu {
namespace {

constexpr const char* FOLDERS_GROUP = "Folders";

Path folders_file() {
    return util_config_filename("file-choosers");
}

// Escaped, because neither a purpose nor a folder's name need be fit for a key file.
Path remembered_folder(const std::string& purpose) {
    const auto file = KeyFile::load(folders_file());
    // An empty path means nothing is remembered, and the caller then falls back to its own folder.
    if (!file || purpose.empty())
        return {};
    return Glib::uri_unescape_string(file->get_string(FOLDERS_GROUP, Glib::uri_escape_string(purpose)));
}

void remember_folder(const std::string& purpose, const Path& folder) {
    if (purpose.empty())
        return;
    // Starts from the stored file, so the folders of other purposes survive; only if it cannot be
    // loaded is a new one begun.
    KeyFile file = KeyFile::load(folders_file()).value_or(KeyFile::versioned());
    // The purpose "Load image" becomes the key "Load%20image". Slashes in the folder are left as
    // they are, so the file stays readable.
    file.set_string(FOLDERS_GROUP, Glib::uri_escape_string(purpose), Glib::uri_escape_string(folder, "/"));
    if (!file.save(folders_file()))
        g_warning("Cannot write %s", folders_file().c_str());
}

// GTK's own patterns mind the case, so "*.png" becomes "*.[pP][nN][gG]". A custom filter is no way out: gtkmm's
// crashes when GTK completes a typed name.
std::string in_either_case(const std::string& pattern) {
    std::string either;
    // Only ASCII letters are doubled: "*.mp3" becomes "*.[mM][pP]3", and the bytes of other
    // letters are copied unchanged.
    for (const char c : pattern)
        either += g_ascii_isalpha(c) ? string_printf("[%c%c]", g_ascii_tolower(c), g_ascii_toupper(c)) : std::string{c};
    return either;
}

Glib::RefPtr<Gtk::FileFilter> make_filter(const NWinFileFilter& wanted) {
    const auto filter = Gtk::FileFilter::create();
    filter->set_name(wanted.name);
    for (const std::string& pattern : string_split(wanted.patterns, ';'))
        filter->add_pattern(pattern == "*.*" ? "*" : in_either_case(pattern));
    return filter;
}

bool has_suffix(const Path& file, const NWinFileRequest& request) {
    const std::string name = string_make_valid(file.string());
    // Only the name is lowered, so a suffix that does not mind the case has to be given in lower
    // case. An empty suffix fits every name, and nothing is then appended.
    return (request.suffix_minds_case ? name : string_lower(name)).ends_with(request.suffix);
}

bool may_write(Gtk::Window& parent, const Path& file) {
    const std::string name = string_make_valid(file.filename().string());
    return !file_exists(file) ||
           ui_ask(&parent, string_printf(_("%s already exists. Do you want to replace it?"), name.c_str()));
}

} // namespace

std::optional<Path> nwin_file_chooser(Gtk::Window* parent, const NWinFileRequest& request) {
    // Indexed by the request's type, so the order must follow that of NWinFileChooserType.
    static constexpr Gtk::FileChooserAction ACTIONS[] = {Gtk::FILE_CHOOSER_ACTION_OPEN, Gtk::FILE_CHOOSER_ACTION_SAVE,
                                                         Gtk::FILE_CHOOSER_ACTION_SELECT_FOLDER};
    const bool saving = request.type == NWinFileChooserType::SAVE;
    Gtk::FileChooserDialog chooser(request.title, ACTIONS[int(request.type)]);
    if (parent)
        chooser.set_transient_for(*parent);
    chooser.add_button(_("Cancel"), Gtk::RESPONSE_CANCEL);
    chooser.add_button(saving ? _("Save") : _("Open"), Gtk::RESPONSE_ACCEPT);
    chooser.set_default_response(Gtk::RESPONSE_ACCEPT);
    for (const NWinFileFilter& filter : request.filters)
        chooser.add_filter(make_filter(filter));
    // The remembered folder goes before the caller's, but either may have been deleted since and
    // is used only if it exists. Failing both, GTK chooses.
    if (const Path last = remembered_folder(request.purpose); is_folder(last))
        chooser.set_current_folder(last);
    else if (is_folder(request.initial_folder))
        chooser.set_current_folder(request.initial_folder);
    if (saving)
        chooser.set_current_name(string_make_valid(request.default_name));

    // GTK's own question about overwriting would come before the suffix is appended, and so be about another file.
    while (chooser.run() == Gtk::RESPONSE_ACCEPT) {
        Path chosen = chooser.get_filename();
        // GTK has no local name for some choices; the chooser is then shown again.
        if (chosen.empty())
            continue;
        if (saving && !has_suffix(chosen, request))
            chosen += request.suffix;
        // A refusal to replace the file falls through to the loop, which shows the chooser again
        // instead of giving up.
        if (!saving || may_write(chooser, chosen)) {
            // When a folder was picked, this is the folder that holds it, so the next chooser
            // lists the picked one.
            remember_folder(request.purpose, chosen.parent_path());
            return chosen;
        }
    }
    return std::nullopt;
}

NWinFileFilter audio_file_filter() {
    return {_("All audio files"), "*.wav;*.mp3;*.ogg;*.aiff"};
}

NWinFileFilter image_file_filter() {
    NWinFileFilter filter{_("All image formats"), ""};
    // Asks gdk-pixbuf which formats it can load, so the filter offers what the installed loaders
    // read, as "*.png;*.jpeg;" and so on.
    for (const Gdk::PixbufFormat& format : Gdk::Pixbuf::get_formats())
        for (const Glib::ustring& suffix : format.get_extensions())
            filter.patterns += "*." + suffix + ";";
    return filter;
}

std::optional<Path> util_dialog_load_picture(Gtk::Widget& parent, const std::string& purpose,
                                             const Path& initial_folder) {
    return nwin_file_chooser(ui_window_of(parent),
                             {.title = _("Load image"),
                              .purpose = purpose,
                              .initial_folder = initial_folder.empty() ? util_user_doc_filename() : initial_folder,
                              .filters = {image_file_filter(), {_("All files"), "*.*"}}});
}

void ui_on_files_dropped(Gtk::Widget& widget, const std::function<void(const std::vector<Path>&)>& dropped) {
    // With these defaults GTK itself checks the type, highlights the widget and finishes the drag,
    // so the handler only has to read the data.
    widget.drag_dest_set({Gtk::TargetEntry("text/uri-list")}, Gtk::DEST_DEFAULT_ALL, Gdk::ACTION_COPY);
    widget.signal_drag_data_received().connect(
        [dropped](const Glib::RefPtr<Gdk::DragContext>&, int, int, const Gtk::SelectionData& data, guint, guint) {
            std::vector<Path> files;
            for (const Glib::ustring& uri : data.get_uris())
                if (Path file = take_string(g_filename_from_uri(uri.c_str(), nullptr, nullptr)); !file.empty())
                    files.push_back(std::move(file));
            dropped(files);
        });
}

} // namespace koralu
