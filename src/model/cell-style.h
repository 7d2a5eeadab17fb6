// The whole appearance of a cell, and the kind of cell that it is meant for.
#pragma once

#include "base/property.h"
#include "draw/anchor.h"
#include "draw/color.h"
#include "draw/images.h"
#include "model/style-size.h"
#include "model/undo-source.h"

namespace koralu {

enum class CellStyleShape { RECT, ROUND_RECT, FOLDER, CIRCLE };
enum class CellStyleAdjust { MARGIN_WIDER, MARGIN_WIDE, MARGIN_NARROW, FIT, FILL, HIDE };
enum class CellStyleTextCase { KEEP, LOWER, UPPER };

const EnumTable<CellStyleShape>& enum_table(CellStyleShape);
const EnumTable<CellStyleAdjust>& enum_table(CellStyleAdjust);
const EnumTable<CellStyleTextCase>& enum_table(CellStyleTextCase);

class CellStyle : public UndoSource {
public:
    static constexpr double BG_GRADIENT_START_FACTOR = 1.1;
    static constexpr double BG_GRADIENT_END_FACTOR = 0.9;

    // Cells name their shared style by `name`; the user sees `display_name`, which is not stored.
    Property<std::string> name;
    Property<std::string> display_name;
    // Class names. One that no registry knows, like these two, binds the style to nothing.
    Property<std::string> command_type{"Command"};
    Property<std::string> text_content_type{"TextContent"};
    // Built in: it cannot be deleted, and its name is shown translated.
    Property<bool> locked = false;

    Property<Color> bg_color = Color::rgb(0xFAFAFA);
    Property<bool> bg_gradient = false;
    Property<CellStyleShape> shape = CellStyleShape::RECT;
    Property<Color> outline_color = Color::rgb(0x212121);
    Property<int> outline_thickness = 2;
    Property<double> roundness = 0.1;

    Property<std::string> text_font_family{"Dosis"};
    Property<std::string> text_font_style{"Regular"};
    Property<int> text_font_size = 40;
    Property<Color> text_color = Color::rgb(0x212121);
    Property<Color> text_bg_color = Color::transparent();
    Property<int> text_bg_padding = 5;
    Property<UtilAnchor> text_pos = UtilAnchor::BOTTOM_CENTER;
    Property<CellStyleTextCase> text_case = CellStyleTextCase::KEEP;

    Property<CellStyleAdjust> picture_adjust = CellStyleAdjust::MARGIN_WIDE;
    Property<int> picture_margin = 10;
    Property<int> text_margin = 15;
    Property<int> text_border = 15;

    // Sets `picture_adjust` together with the two margins that go with it.
    void adjust_picture(CellStyleAdjust adjust);

    // The shape and colours on white, with the icon of what the style is bound to.
    Pixbuf create_thumb(Size size) const;

    void load_from_file(const KeyFile& file, const std::string& group);
    void save_to_file(KeyFile& file, const std::string& group) const { save_fields(*this, file, group); }

    std::shared_ptr<UndoSource> clone() const override { return copy_of(*this, true); }
    void copy_from(const UndoSource& source, bool copy_uid) override;

    static void each_field(auto visit) {
        visit("name", &CellStyle::name);
        visit("command_type", &CellStyle::command_type);
        visit("text_content_type", &CellStyle::text_content_type);
        visit("locked", &CellStyle::locked);
        visit("bg_color", &CellStyle::bg_color);
        visit("bg_gradient", &CellStyle::bg_gradient);
        visit("shape", &CellStyle::shape);
        visit("outline_color", &CellStyle::outline_color);
        visit("outline_thickness", &CellStyle::outline_thickness, VALID_STYLE_SIZE);
        visit("roundness", &CellStyle::roundness, within(0.0, 10.0));
        visit("text_font_family", &CellStyle::text_font_family);
        visit("text_font_style", &CellStyle::text_font_style);
        visit("text_font_size", &CellStyle::text_font_size, VALID_STYLE_SIZE);
        visit("text_color", &CellStyle::text_color);
        visit("text_bg_color", &CellStyle::text_bg_color);
        visit("text_bg_padding", &CellStyle::text_bg_padding, VALID_STYLE_SIZE);
        visit("text_pos", &CellStyle::text_pos);
        visit("text_case", &CellStyle::text_case);
        visit("picture_adjust", &CellStyle::picture_adjust);
        visit("picture_margin", &CellStyle::picture_margin, VALID_STYLE_SIZE);
        visit("text_margin", &CellStyle::text_margin, VALID_STYLE_SIZE);
        visit("text_border", &CellStyle::text_border, VALID_STYLE_SIZE);
    }
};

} // namespace koralu
