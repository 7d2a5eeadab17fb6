/*
 * Runs the colour dialog and paints swatches. ColorTable turns pointer positions into places of
 * the palette, and a click there sets its current colour. The name label and the strip that
 * compares new with old draw on the table's properties, and the answer is put together from them
 * after OK. The caller's previous swatch is only read.
 */
#include "pickers/pick-color.h"

#include "draw/blur.h"
#include "draw/shapes.h"
#include "model/cell-style.h"
#include "ui/dialog.h"
#include "ui/drawing.h"

namespace koralu {
namespace {

constexpr int SIDE = 50;
constexpr int MARGIN = 10;
constexpr int LIFTED_SIDE = 60;

// The mask is 66 wide and the filled square 62, which leaves 2 clear on each side for the blur to
// spread into.
Image make_lifted_shadow() {
    const Image mask = make_image({LIFTED_SIDE + 6, LIFTED_SIDE + 6}, Cairo::FORMAT_A8);
    ui_fill(Cairo::Context::create(mask), {2, 2, LIFTED_SIDE + 2, LIFTED_SIDE + 2}, Color::grey(0));
    ngraphics_blur_mask(mask, 1);
    return mask;
}

// The palette as a grid of squares, of which the one under the pointer is lifted.
class ColorTable : public Gtk::DrawingArea {
public:
    ColorTable(const Color& previous, int folded_row)
        : current(previous), previous_(previous), folded_row_(folded_row) {
        add_events(Gdk::POINTER_MOTION_MASK | Gdk::BUTTON_PRESS_MASK | Gdk::LEAVE_NOTIFY_MASK);
        // Folded, the table asks for 970 by 70, and unfolded for 970 by 320.
        ui_follow(
            *this, [this] { set_size_request(2 * MARGIN + PALETTE_COLUMNS * SIDE, 2 * MARGIN + n_rows() * SIDE); },
            unfolded);
        ui_follow(
            *this, [this] { show_state(); }, current, hovered_);
    }

    Property<Color> current;
    Property<bool> unfolded = false;
    // Of the colour under the pointer, or else of the current one.
    Property<std::string> color_name;

private:
    struct Place {
        int column, row; // Among the rows on show.

        Rect area() const { return {MARGIN + column * SIDE, MARGIN + row * SIDE, SIDE, SIDE}; }
        bool operator==(const Place&) const = default;
    };

    int n_rows() const { return unfolded() ? PALETTE_ROWS : 1; }

    // Folded, there is only row 0 on show, and it stands for folded_row_ of the palette.
    const PaletteColor& entry_at(Place place) const {
        return palette_color_at(place.column, unfolded() ? place.row : folded_row_, !unfolded());
    }

    // Clamping gives the margins to the squares beside them: x = 965 gives 955 / 50 = 19, which
    // becomes the last column, 18.
    Place nearest_place(double x, double y) const {
        return {std::clamp(int(x - MARGIN) / SIDE, 0, PALETTE_COLUMNS - 1),
                std::clamp(int(y - MARGIN) / SIDE, 0, n_rows() - 1)};
    }

    // The name is empty if nothing is hovered and the current colour is not in the palette.
    void show_state() {
        const PaletteColor* named = hovered_() ? &entry_at(*hovered_()) : palette_find(current);
        color_name = named ? named->name : "";
        queue_draw();
    }

    bool on_motion_notify_event(GdkEventMotion* event) override {
        hovered_ = nearest_place(event->x, event->y);
        return true;
    }

    bool on_leave_notify_event(GdkEventCrossing*) override {
        hovered_ = std::optional<Place>();
        return true;
    }

    // Other buttons change nothing, but their presses count as handled too.
    bool on_button_press_event(GdkEventButton* event) override {
        if (event->button == GDK_BUTTON_PRIMARY)
            current = entry_at(nearest_place(event->x, event->y)).color;
        return true;
    }

    void draw_square(const Canvas& cr, Place place) const {
        const PaletteColor& entry = entry_at(place);
        const Rect area = place.area();
        Swatch{entry.color}.draw(cr, area);

        // Entries are compared by address. A colour that the palette lacks gives null, so no
        // square is marked for it.
        const bool is_current = &entry == palette_find(current);
        if (is_current || &entry == palette_find(previous_)) {
            const double luminance = entry.color.luminance();
            // The grey is chosen to stand out from the square. A luminance of 0.9 gives 0.45 for
            // the current colour and 0.72 for the previous one, and so does 0.1, where the frame
            // is then the lighter of the two.
            ui_stroke(cr, {area.x + 1.0, area.y + 1.0, SIDE - 2, SIDE - 2},
                      Color::grey(std::max(luminance, 1 - luminance) * (is_current ? 0.5 : 0.8)), 2);
        }
    }

    // The lifted square reaches 5 beyond its place on each side, which the margin of 10 leaves
    // room for at the edges.
    void draw_lifted(const Canvas& cr, Place place) const {
        constexpr int RIM = (LIFTED_SIDE - SIDE) / 2;
        const Rect area{place.area().x - RIM, place.area().y - RIM, LIFTED_SIDE, LIFTED_SIDE};
        Color::grey(0.4).set_on(cr);
        // The mask is 6 larger than the square, so -3 centres it across, and -2 lets the shadow
        // fall 1 lower.
        cr->mask(shadow_, area.x - 3, area.y - 2);
        Swatch{entry_at(place).color}.draw(cr, area);
    }

    bool on_draw(const Canvas& cr) override {
        ui_fill(cr, ui_bounds(*this), UI_COLOR_BACKGROUND);
        for (int column = 0; column < PALETTE_COLUMNS; ++column)
            for (int row = 0; row < n_rows(); ++row)
                draw_square(cr, {column, row});
        // Drawn after all the squares, because it overlaps its neighbours.
        if (hovered_())
            draw_lifted(cr, *hovered_());
        ui_stroke(cr, ui_bounds(*this), Color::grey(0.7));
        return true;
    }

    Color previous_;
    int folded_row_;
    Property<std::optional<Place>> hovered_;
    Image shadow_ = make_lifted_shadow();
};

} // namespace

// The origin moves to the corner of the area, so the pattern and gradient start there wherever the
// swatch lies. The saved state keeps the shift and the clip from reaching later drawing.
void Swatch::draw(const Canvas& cr, const Rect& area) const {
    const auto saved = save_canvas(cr);
    cr->translate(area.x, area.y);
    cr->rectangle(0, 0, area.width, area.height);
    cr->clip();
    if (color.a < 1)
        util_draw_checkerboard(cr, 0, 0, area.width, area.height, 10);
    if (gradient) {
        util_draw_gradient_rectangle(cr, 0, 0, area.width, area.height, color, CellStyle::BG_GRADIENT_START_FACTOR,
                                     CellStyle::BG_GRADIENT_END_FACTOR, 1);
    } else {
        color.set_on(cr);
        cr->paint();
    }
}

std::optional<Swatch> dlg_pick_color(Gtk::Window* parent, const Swatch& previous, const ColorOptions& options) {
    Property<bool> gradient = previous.gradient;
    // The table and the gradient flag are declared before the dialog, so they outlive it and can
    // still be read for the answer.
    ColorTable table(previous.color, options.folded_row);
    // Reads the properties at each call, so the strip and the final answer both get the latest
    // choice.
    const auto chosen = [&] { return Swatch{table.current, gradient}; };
    const auto compare = [&](const Canvas& cr, Size size) {
        // The new swatch takes the left, and the previous one the last 50 on the right.
        chosen().draw(cr, {0, 0, size.width - SIDE, size.height});
        previous.draw(cr, {size.width - SIDE, 0, SIDE, size.height});
        ui_stroke(cr, {0.5, 0.5, size.width - 1.0, size.height - 1.0}, Color::grey(0.7));
    };

    UiDialog dialog(parent, _("Pick colour"), UiDialogDecorationType::MINIMAL);
    dialog.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
    const UiForm top = dialog.content.row();
    top.add(table);
    top.check_tile("unfold", "", table.unfolded).valign(Gtk::ALIGN_FILL);
    const UiForm middle = dialog.content.row(20);
    middle.live_label(table.color_name, UiLabelStyle::HEADLINE).width(240);
    middle.make<UiDrawing>(Size{-1, 30}, compare, table.current, gradient).expand();
    // Without this switch the answer keeps the gradient flag of the previous swatch.
    if (options.use_gradient)
        dialog.buttons().check_tile("color_gradient", "", gradient).width(38).tooltip(_("Gradient"));
    dialog.cancel_ok(UiDialog::Order::OK_CANCEL);
    return dialog.run_ok() ? std::optional(chosen()) : std::nullopt;
}

} // namespace koralu
