// Asks for a file or a folder with the system's own dialog.
#pragma once

#include "base/files.h"

#include <gtkmm/window.h>

namespace koralu {

enum class NWinFileChooserType { OPEN, SAVE, FOLDER };

struct NWinFileFilter {
    std::string name;
    std::string patterns; // Such as "*.wav;*.mp3". They match in either case.
};

struct NWinFileRequest {
    std::string title;
    NWinFileChooserType type = NWinFileChooserType::OPEN;
    // The chooser opens where it last chose something for this purpose, from one run of the program to the next.
    std::string purpose = {};
    std::string default_name = {};
    Path initial_folder = {}; // For as long as none is remembered.
    std::vector<NWinFileFilter> filters = {};
    std::string suffix = {}; // Such as ".pdf": appended to a name to save to that lacks it.
    bool suffix_minds_case = false;
};

// A name to save to is given only if it is new or the user has agreed to replace the file.
std::optional<Path> nwin_file_chooser(Gtk::Window* parent, const NWinFileRequest& request);

NWinFileFilter audio_file_filter();
// Every suffix of every format that gdk-pixbuf reads here.
NWinFileFilter image_file_filter();

// Opens in the program's documents folder unless another is named.
std::optional<Path> util_dialog_load_picture(Gtk::Widget& parent, const std::string& purpose,
                                             const Path& initial_folder = {});

// Lets files be dropped on the widget. Of each drop, `dropped` is given those that are local, in their order.
void ui_on_files_dropped(Gtk::Widget& widget, const std::function<void(const std::vector<Path>&)>& dropped);

} // namespace koralu
