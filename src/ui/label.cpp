/*
 * Measures and draws a label's text with cairo, while Gtk::Label keeps the text and its alignment.
 * The size request and the drawing use the same font, made afresh from the properties, and have to
 * agree on how lines are counted. A wrap width switches both from fixed lines, split at line
 * breaks, to text broken at the width that the label is given.
 */
#include "ui/label.h"

#include "base/text.h"
#include "draw/fonts.h"

#include <cmath>

namespace koralu {
namespace {

struct TypeStyle {
    int size;
    const char* face = "Regular";
    Color color = Color::rgb(0x212121);
};

// In the order of UiLabelStyle.
constexpr TypeStyle TYPE_SCALE[] = {{112, "Light"},
                                    {56},
                                    {45},
                                    {34},
                                    {24},
                                    {20, "Semibold"},
                                    {15, "Regular", Color::rgb(0x616161)},
                                    {14, "Semibold", Color::rgb(0x555555)},
                                    {13, "Semibold", UI_COLOR_ACCENT_DARK},
                                    {13, "Semibold"},
                                    {13},
                                    {12}};

int widest(const Font& font, const std::vector<std::string>& texts) {
    int width = 0;
    for (const std::string& text : texts)
        width = std::max(width, ui_text_width(font, text));
    return width;
}

} // namespace

UiLabel::UiLabel(const std::string& text, UiLabelStyle style) {
    // The style is the index into TYPE_SCALE, which therefore needs one row per enumerator, in the
    // same order: BODY_1 is 10, which gives size 13 in Regular.
    const TypeStyle& type = TYPE_SCALE[int(style)];
    color = type.color;
    font_size = type.size;
    font_style = type.face;
    if (style == UiLabelStyle::SUBHEAD_TITLE)
        set_xalign(0);
    set_text(string_make_valid(text));
    for (auto* changed : {&color.changed, &font_size.changed, &font_family.changed, &font_style.changed})
        changed->connect([this] { queue_resize(); });
}

void UiLabel::wrap(int width) {
    wrap_width_ = width;
    queue_resize();
}

Font UiLabel::font() const {
    return {fonts_get_face(font_family, font_style), double(font_size())};
}

int UiLabel::text_width() const {
    return widest(font(), string_split(get_text().raw(), '\n'));
}

int UiLabel::height_at(int width) const {
    // Font extents need a context to be read from; one pixel will do, as nothing is drawn.
    const Canvas cr = Cairo::Context::create(make_image({1, 1}));
    font().set_on(cr);
    const Cairo::FontExtents extents = font_extents(cr);
    const std::string text = get_text();
    if (wrap_width_)
        return int(std::ceil(multi_line_text_height(cr, text, {double(width)}) + extents.descent));
    // An empty text still counts as one line. With a line height of 17.6 and two line breaks,
    // three lines make 52.8, rounded up to 53.
    return int(std::ceil(extents.height * double(1 + std::ranges::count(text, '\n'))));
}

Size UiLabel::measure() const {
    int width = text_width();
    if (wrap_width_) {
        const auto words = string_split(string_replace(get_text().raw(), "\n", " "), ' ');
        // Keeps the label wider than its widest word: asked to wrap at 200 with a word of 240, it
        // takes 241.
        width = std::max(*wrap_width_, widest(font(), words) + 1);
    }
    return {width, height_at(width)};
}

Gtk::SizeRequestMode UiLabel::get_request_mode_vfunc() const {
    return wrap_width_ ? Gtk::SIZE_REQUEST_HEIGHT_FOR_WIDTH : Gtk::SIZE_REQUEST_CONSTANT_SIZE;
}

void UiLabel::get_preferred_height_for_width_vfunc(int width, int& least, int& natural) const {
    least = natural = height_at(width);
}

// Wrapped text starts at the height of a capital, and accents rise above that.
void UiLabel::on_size_allocate(Gtk::Allocation& allocation) {
    Gtk::Label::on_size_allocate(allocation);
    ui_widen_clip(*this, font_size() / 3);
}

bool UiLabel::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    ui_text_color(is_sensitive(), color().opaque()).set_on(cr);
    font().set_on(cr);
    if (wrap_width_) {
        ui_label_draw_multi_line_text(cr, get_text(), {}, {bounds.width});
        return false;
    }
    const Cairo::FontExtents extents = font_extents(cr);
    const auto lines = string_split(get_text().raw(), '\n');
    // Starts at the top of the block of lines; each turn moves it to the bottom of its line. In a
    // height of 40, one line of height 18 and descent 4 at a yalign of 0.5 starts at 11, ends at
    // 29 and has its baseline at 25.
    double bottom = get_yalign() * (bounds.height - extents.height * double(lines.size()));
    for (const std::string& line : lines) {
        bottom += extents.height;
        show_text_at(cr, {get_xalign() * (bounds.width - text_extents(cr, line).width), bottom - extents.descent},
                     line);
    }
    return false;
}

} // namespace koralu
