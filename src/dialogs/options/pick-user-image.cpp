/*
 * Runs a dialog that ends in one of two ways with a picture. Choosing one of the program's own
 * goes through OK and the selected index, while a file that is loaded or dropped is stored in
 * `own` and closes the dialog at once with a response of its own. Cancelling leaves `own` empty,
 * so nothing is returned.
 */
#include "dialogs/options/pick-user-image.h"

#include "base/paths.h"
#include "config/settings.h"
#include "ui/dialog.h"
#include "ui/file-chooser.h"

namespace koralu {

std::optional<Path> dlg_pick_user_image(Gtk::Window* parent, const Settings& settings) {
    constexpr Size PREVIEW{100, 100};
    // Apart from OK, so that the end of the function does not return the selected built-in picture
    // when a file was taken.
    constexpr int FILE_TAKEN = 2;

    std::vector<Path> built_in;
    std::vector<UiRow> previews;
    // Both vectors grow together, and a file that does not load is left out of both. If the second
    // of three files fails, row 1 is the third file, and `built_in[1]` is that file too.
    for (const Path& file : list_folder(util_resource_filename("user-images")))
        if (const Pixbuf picture = load_pixbuf(file)) {
            built_in.push_back(file);
            previews.push_back({.pixbuf = fit_pixbuf(picture, PREVIEW)});
        }

    std::optional<Path> own;
    UiDialog dialog(parent, _("Pick user image"), UiDialogDecorationType::MINIMAL);
    // The file must be stored before the response, as that ends the dialog and `own` is read next.
    const auto take = [&](const Path& file) {
        own = file;
        dialog.response(FILE_TAKEN);
    };

    UiIconView pictures(Gtk::make_managed<UiCellRendererPixbuf>(PREVIEW, Point{}));
    pictures.set_size_request(732, 127);
    pictures.set_selection_mode(Gtk::SELECTION_BROWSE);
    pictures.set_rows(std::move(previews));
    // Activating a picture does the same as selecting it and pressing OK.
    pictures.activated.connect([&](int) { dialog.response(UiDialog::OK); });
    dialog.content.make<UiFrame>().expand()->add(pictures);

    dialog.buttons().image_button("load", _("Load image from my computer"), [&] {
        if (const auto file = util_dialog_load_picture(dialog, settings.fc_guid_open_image))
            take(*file);
    });
    dialog.cancel_ok(UiDialog::Order::OK_CANCEL);
    ui_on_files_dropped(dialog, [&](const std::vector<Path>& files) {
        // Of several dropped files the first that loads as a picture is taken. If none does, the
        // dialog stays open.
        if (const auto file = std::ranges::find_if(files, [](const Path& one) { return bool(load_pixbuf(one)); });
            file != files.end())
            take(*file);
    });

    // The index can be negative when no picture is selected, and at() must not be reached then.
    if (dialog.run_ok() && pictures.selected() >= 0)
        return built_in.at(pictures.selected);
    return own;
}

} // namespace koralu
