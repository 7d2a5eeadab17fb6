/*
 * Makes buttons that show and replace a path, and the short names that they read.
 */
#include "dialogs/options/controls.h"

namespace koralu {

UiItem<UiFlatButton> add_path_button(const UiForm& row, Property<Path>& path,
                                     const std::function<std::string(const Path&)>& describe,
                                     const std::function<std::optional<Path>()>& choose) {
    // No choice leaves the path as it was. The path is held by reference, so it must outlive the
    // button.
    const auto button = row.flat_button("", [&path, choose] { path = choose().value_or(path); });
    ui_follow(
        *button, [button, &path, describe] { button->set_label(describe(path)); }, path);
    return button.expand();
}

std::string describe_file(const Path& file, const std::string& if_none) {
    // With "No image", an empty path reads "(No image)"; "pictures/star.png" reads "star.png".
    return file.empty() ? "(" + if_none + ")" : util_ellipsize_string(string_make_valid(file.filename().string()), 35);
}

} // namespace koralu
