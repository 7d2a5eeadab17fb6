// The rows and buttons that several of the option dialogs have.
#pragma once

#include "base/files.h"
#include "base/i18n.h"
#include "ui/form.h"

namespace koralu {

// A row with a scale for a time.
template <class Number>
UiForm add_seconds(const UiForm& form, const std::string& label, Property<Number>& seconds, const UiRange& range,
                   int label_width = 70) {
    const UiForm row = form.row(label + _(" (s)"), label_width);
    row.scale(seconds, range);
    return row;
}

// One of a row of large pictures, each for a value of the property.
template <class T>
UiItem<UiRadioButtonImage> add_mode(const UiForm& row, const std::string& icon, const std::string& caption,
                                    Property<T>& property, std::type_identity_t<T> value) {
    return row.tile(icon, caption, property, value).size(110, 72);
}

// A button that reads what `describe` makes of the path, and replaces the path by the one that `choose` gives.
UiItem<UiFlatButton> add_path_button(const UiForm& row, Property<Path>& path,
                                     const std::function<std::string(const Path&)>& describe,
                                     const std::function<std::optional<Path>()>& choose);

// The file's name without its folder, short enough for a button. An empty path reads `(if_none)`.
std::string describe_file(const Path& file, const std::string& if_none);

} // namespace koralu
