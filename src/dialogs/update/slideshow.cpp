/*
 * Draws one picture out of a ring, with its text on a pale band along the foot. One timer steps on
 * every 20 seconds, and another holds the text back for a second at the start and after each such
 * step. A press near the left or right edge stops both, and from then on only presses change the
 * picture.
 */
#include "dialogs/update/slideshow.h"

#include "base/key-file.h"
#include "base/paths.h"
#include "base/text.h"
#include "ui/window-bar.h"

namespace koralu {
namespace {

constexpr int SLIDE_COUNT = 11;
constexpr Size SIZE{600, 313};
constexpr int ARROW_ZONE = 50;
constexpr int BAND_TOP = 244;

int direction_at(double x) {
    // With a width of 600, x below 50 gives -1, above 550 gives 1, and 50 to 550 gives 0.
    return x < ARROW_ZONE ? -1 : x > SIZE.width - ARROW_ZONE ? 1 : 0;
}

} // namespace

Slideshow::Slideshow(I18nLang language, Clock& clock) : advance_(clock), text_delay_(clock) {
    const Path folder = util_resource_filename("first-steps");
    const KeyFile texts = KeyFile::load(folder / "first-steps").value_or(KeyFile());
    for (int number = 1; number <= SLIDE_COUNT; ++number) {
        const std::string name = string_printf("%02d", number);
        // A text that the file has only in English is looked up in the catalogue.
        const std::string text = texts.get_locale_string("Text", name, enum_code(language));
        // An empty text is kept from gettext, which would answer with the catalogue's header.
        slides_.push_back({load_pixbuf(folder / (name + ".png")), text.empty() ? text : _(text.c_str())});
    }

    set_size_request(SIZE.width, SIZE.height);
    add_events(Gdk::POINTER_MOTION_MASK | Gdk::LEAVE_NOTIFY_MASK | Gdk::BUTTON_PRESS_MASK);
    delay_text();
    advance_.every(20s, [this] {
        step(1);
        delay_text();
    });
}

void Slideshow::step(int by) {
    // SLIDE_COUNT is added so that the remainder is not negative: back from 0 is (0 - 1 + 11) % 11
    // = 10.
    index_ = (index_ + by + SLIDE_COUNT) % SLIDE_COUNT;
    queue_draw();
}

void Slideshow::delay_text() {
    // A redraw is enough, since drawing asks the timer itself whether the text is due.
    text_delay_.once(1s, [this] { queue_draw(); });
}

void Slideshow::hover(int direction) {
    if (std::exchange(hovered_, direction) != direction)
        queue_draw();
}

bool Slideshow::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    paint_pixbuf(cr, slides_[index_].picture, {});
    if (hovered_ < 0)
        paint_pixbuf(cr, ui_icon("previous"), {10, 132});
    if (hovered_ > 0)
        paint_pixbuf(cr, ui_icon("next"), {542, 132});
    if (!text_delay_.running()) {
        ui_fill(cr, {0, BAND_TOP, bounds.width, SIZE.height - BAND_TOP}, Color::grey(1, 0.6));
        ui_font(15).set_on(cr);
        Color::grey(0.1).set_on(cr);
        ui_label_draw_multi_line_text(cr, shown_text(), {20, 260}, {bounds.width - 40});
    }
    ui_line(cr, {0, bounds.height - 0.5}, {bounds.width, bounds.height - 0.5}, Color::grey(0.8), 2);
    return true;
}

bool Slideshow::on_motion_notify_event(GdkEventMotion* event) {
    hover(direction_at(event->x));
    return true;
}

bool Slideshow::on_leave_notify_event(GdkEventCrossing*) {
    hover(0);
    return true;
}

// It goes by the place of the press, since a finger does not hover first.
bool Slideshow::on_button_press_event(GdkEventButton* event) {
    const int direction = direction_at(event->x);
    if (event->type == GDK_BUTTON_PRESS && event->button == GDK_BUTTON_PRIMARY && direction != 0) {
        advance_.stop();
        // With the delay stopped, the redraw from step() shows the new text at once.
        text_delay_.stop();
        step(direction);
    }
    return true;
}

} // namespace koralu
