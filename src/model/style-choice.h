// How a cell and a page come by their style: one that the board shares, or one of their own.
#pragma once

#include "base/key-file.h"
#include "base/property.h"
#include "model/undo-source.h"

namespace koralu {

template <class Style> class StyleChoice {
public:
    // What it is drawn with: a shared style, or `custom_style`.
    Property<std::shared_ptr<Style>> style;
    // It stays when a shared style is chosen again, in case the user goes back to it, but is then not saved.
    Property<std::shared_ptr<Style>> custom_style;

    bool uses_custom_style() const { return style() && style() == custom_style(); }

    void use_custom_style(const std::shared_ptr<Style>& own) {
        custom_style = own;
        style = own;
    }

protected:
    void copy_style_choice(const StyleChoice& source, bool copy_uid) {
        custom_style = source.custom_style() ? copy_of(*source.custom_style(), copy_uid) : nullptr;
        style = source.uses_custom_style() ? custom_style() : source.style();
    }

    // Tells whether the owner of `group` has a style of its own.
    bool load_custom_style(const KeyFile& file, const std::string& group) {
        if (!file.has_group(group + "Style"))
            return false;
        const auto own = std::make_shared<Style>();
        own->load_from_file(file, group + "Style");
        use_custom_style(own);
        return true;
    }

    void save_custom_style(KeyFile& file, const std::string& group) const {
        if (uses_custom_style())
            style()->save_to_file(file, group + "Style");
    }
};

} // namespace koralu
