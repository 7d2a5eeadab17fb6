// The cell styles that a board's cells share, in the order in which they are shown. The first is the default.
#pragma once

#include "model/board-file.h"
#include "model/cell-style.h"

namespace koralu {

class CellStyleList : public UndoSource {
public:
    using StylePtr = std::shared_ptr<CellStyle>;

    // Styles were added, deleted or replaced. Pages answer by resolving their cells' styles again.
    sigc::signal<void()> changed;

    const std::vector<StylePtr>& cell_styles() const { return styles_; }

    // These give null when there is none.
    StylePtr default_style() const { return styles_.empty() ? nullptr : styles_.front(); }
    StylePtr style_from_name(std::string_view name) const;
    StylePtr style_from_command_type(std::string_view type_name) const;
    StylePtr style_from_text_content_type(std::string_view type_name) const;

    // `style` itself if it is in the list, else the list's style of its uid, else of its name, else the default.
    StylePtr resolve(const StylePtr& style) const;

    StylePtr add_cell_style(const std::string& name);
    void rename_cell_style(CellStyle& style, const std::string& name);
    // The default style is never deleted.
    void delete_cell_style(const CellStyle& style);

    // Adds a style for each kind of cell that the file is too old to know. A failure changes nothing.
    [[nodiscard]] BoardResult load_from_file(const KeyFile& file);
    void save_to_file(KeyFile& file) const;

    std::shared_ptr<UndoSource> clone() const override { return copy_of(*this, true); }
    void copy_from(const UndoSource& source, bool copy_uid) override;

private:
    StylePtr first_with(Property<std::string> CellStyle::*field, std::string_view value) const;

    std::vector<StylePtr> styles_;
};

} // namespace koralu
