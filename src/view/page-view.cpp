/*
 * Connects GTK's events to the `Access` and the page to the screen. Pointer, keys and gaze go to
 * the `DragEditor` or to the inputs of the `Access`, depending on the mode. Changes come back as
 * signals, which either lay the page out again, repaint it from scratch, or redraw a few boxes.
 * The page itself is kept in `image_`, while the bar, the marks and the editor's drawing go over
 * it in each frame. A change to the page's pixels therefore has to invalidate the image as well as
 * queue a draw.
 */
#include "view/page-view.h"

#include "ui/packing.h"
#include "view/page-export.h"

#include <gdkmm/monitor.h>
#include <gdkmm/seat.h>
#include <gtkmm/window.h>

namespace koralu {
namespace {

constexpr Color PLAIN_PROGRESS_GROUND{0.2584, 0.3514, 0.3278};

// What shows above a page that is being pulled down.
void draw_exit_hint(const Canvas& cr, Size area) {
    // Loaded at the first pull and kept from then on. An icon that could not be loaded is skipped.
    // The number is its distance from the top in pixels.
    static const std::pair<Pixbuf, double> icons[] = {{util_try_data_pixbuf("icons/drag_down.png"), 20},
                                                      {util_try_data_pixbuf("icons/close_board.png"), 150}};
    fill_box(cr, {0, 0, area.width, area.height}, Color::grey(0.2));
    for (const auto& [icon, top] : icons)
        if (icon)
            paint_pixbuf(cr, icon, {(area.width - icon->get_width()) / 2.0, top});
}

DragEditor::Press kind_of(GdkEventButton* event) {
    if (event->type == GDK_2BUTTON_PRESS)
        return DragEditor::Press::DOUBLE;
    // The source device is the physical one, which tells a finger from a mouse. An event without
    // one counts as a mouse press.
    GdkDevice* device = gdk_event_get_source_device(reinterpret_cast<GdkEvent*>(event));
    const bool touch = device && gdk_device_get_source(device) == GDK_SOURCE_TOUCHSCREEN;
    return touch ? DragEditor::Press::TOUCH : DragEditor::Press::SINGLE;
}

} // namespace

PageView::PageView(Access& access, const Preferences& preferences, Bar& bar)
    : access_(access), preferences_(preferences), bar_(bar), editor_(access.targets) {
    set_can_focus();
    add_events(Gdk::POINTER_MOTION_MASK | Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::KEY_PRESS_MASK |
               Gdk::KEY_RELEASE_MASK | Gdk::FOCUS_CHANGE_MASK);

    editor_.changed.connect([this] { queue_draw(); });
    connections_ += signal_state_flags_changed().connect([this](Gtk::StateFlags) { on_sensitivity_changed(); });
    // The communication mode decides whether there is a message bar, so a change of preferences
    // can move the whole grid.
    connections_ += preferences.changed.connect([this] { allocate(); });
    // The bar is not part of `image_`, so that stays valid. Without a bar the box is empty.
    connections_ += bar.redraw.connect([this] { redraw(layout().bar.value_or(Rect{})); });
    connections_ += access.changed.connect([this] { update_marks(); });
    connections_ += access.edit_mode.changed.connect([this] { editor_.cancel(); });
    connections_ += access.mouse.exit_drag.changed.connect([this] { update_cursor(); });
    connections_ += access.gaze.frame.connect([this](std::optional<Point> point) { on_gaze_frame(point); });
}

void PageView::show_page(const std::shared_ptr<Page>& page, int ref_width) {
    // The old page's handlers go first, and a drag under way is dropped before its page is
    // replaced. `ref_width_` has to be set before `lay_out`, which reads it.
    page_connections_.clear();
    editor_.cancel();
    ref_width_ = ref_width;
    access_.show_page(page, lay_out(*page));

    page_connections_ += page->grid_changed.connect([this] {
        editor_.cancel();
        allocate();
    });
    for (auto* changed : {&page->style.changed, &page->bg_picture.changed})
        page_connections_ += changed->connect([this] { allocate(); });
    // The page's pixels in `image_` do not depend on the selection, so they are only copied again.
    page_connections_ += page->selected_cell.changed.connect([this] { queue_draw(); });
    page_connections_ += page->cell_look_changed.connect([this](Cell&) { repaint_page(); });
    page_connections_ += page->cell_content_changed.connect([this, &page = *page](Cell& cell) {
        // A new word in one prediction can change the caption size of its whole row, so all of
        // those boxes are drawn anew. The cell is also compared with itself, because
        // `captions_share_size` is false for one that is no prediction.
        for (const Page::CellPtr& other : page.cells())
            if (other.get() == &cell || captions_share_size(cell, *other)) {
                image_.invalidate(layout().box(other->area));
                redraw(layout().box(other->area));
            }
    });
    allocate();
    grab_focus();
}

void PageView::allocate() {
    const Page* page = access_.targets.page.get();
    if (!page)
        return;
    // The layout comes first: the bar takes its size from it, and the marks are worked out again
    // after it in `repaint_page`.
    access_.targets.layout = lay_out(*page);
    if (layout().bar)
        bar_.allocate(*page->style(), layout().bar->size(), layout().scale);
    repaint_page();
}

bool PageView::draw_to_pdf(const Path& file) {
    PdfDocument pdf(layout().area);
    pdf.add_page(*access_.targets.page, ref_width_, preferences_, bar_,
                 [this](const Canvas& cr) { draw_marks(cr, marks_); });
    return pdf.save(file);
}

void PageView::display_progress(bool show, double level) {
    // The overlay multiplies its width by the level, so a level of 1.2 is held at 1 to keep the
    // filled part inside the panel.
    show ? progress_.show(std::clamp(level, 0.0, 1.0)) : progress_.hide();
    queue_draw();
}

PageLayout PageView::lay_out(const Page& page) const {
    return {page, {get_allocated_width(), get_allocated_height()}, ref_width_, preferences_.comm_mode};
}

void PageView::repaint_page() {
    image_.invalidate();
    marks_ = marks_of(access_, preferences_);
    queue_draw();
}

void PageView::update_marks() {
    // The new marks are worked out before the old ones are handed over. Only the boxes that differ
    // are redrawn, and the page's image stays as it is.
    const std::vector<Mark> before = std::exchange(marks_, marks_of(access_, preferences_));
    for (const Rect& box : changed_boxes(before, marks_))
        redraw(box);
}

void PageView::update_cursor() {
    if (access_.mouse.exit_drag())
        get_window()->set_cursor(Gdk::Cursor::create(get_display(), Gdk::HAND2));
    else
        util_show_pointer(*this);
    queue_draw();
}

void PageView::redraw(const Rect& box) {
    // While the page is pulled down it is drawn lower than its layout says, so a box of the layout
    // would refresh the wrong part of the widget.
    if (access_.mouse.exit_drag())
        queue_draw();
    else
        queue_draw_area(box.x, box.y, box.width, box.height);
}

bool PageView::on_draw(const Canvas& cr) {
    const Rect whole{0, 0, get_allocated_width(), get_allocated_height()};
    if (progress_.shown() && progress_hides_page) {
        fill_box(cr, whole, PLAIN_PROGRESS_GROUND);
    } else {
        if (access_.targets.page)
            draw_page(cr);
        // One veil serves both cases, so an insensitive view that also shows progress is not
        // darkened twice.
        if (progress_.shown() || !get_sensitive())
            fill_box(cr, whole, Color::grey(0, 0.4));
    }
    if (progress_.shown())
        progress_.draw(cr, whole.size(), ref_width_);
    return true;
}

void PageView::draw_page(const Canvas& cr) {
    const auto saved = save_canvas(cr);
    if (const std::optional<int> pulled = access_.mouse.exit_drag; pulled && !editing()) {
        // The hint fills the whole area, and the page drawn over it leaves only the strip above
        // uncovered. Beyond `EXIT_DISTANCE` the page moves no further.
        draw_exit_hint(cr, layout().area);
        cr->translate(0, std::min(*pulled, MouseInput::EXIT_DISTANCE));
    }
    // The lifted cell is missing from the image because the editor draws it where it is being
    // dragged.
    const PageLook look{.editing = editing(), .left_out = editor_.lifted_cell()};
    image_.paint(cr, *access_.targets.page, layout(), look, get_scale_factor());
    if (layout().bar)
        draw_at(cr, *layout().bar, [&] { bar_.draw(cr); });
    if (editing())
        editor_.draw(cr);
    else
        draw_marks(cr, marks_);
}

void PageView::on_size_allocate(Gtk::Allocation& allocation) {
    // The base class has to come first, since it records the allocation that `lay_out` reads. GTK
    // may allocate the same size again, and then the layout and the image are kept.
    DrawingArea::on_size_allocate(allocation);
    if (Size{allocation.get_width(), allocation.get_height()} != layout().area)
        allocate();
}

void PageView::on_sensitivity_changed() {
    // GTK takes the focus from an insensitive widget and never gives it back, which would leave a key switch dead.
    if (is_sensitive() && !access_.sensitive)
        grab_focus();
    // Updated last, as the test above needs the state from before.
    access_.sensitive = is_sensitive();
}

void PageView::on_hierarchy_changed(Gtk::Widget*) {
    window_connections_.clear();
    if (auto* window = dynamic_cast<Gtk::Window*>(get_toplevel())) {
        const auto follow = [this, window] { access_.window_active = window->is_active(); };
        window_connections_ += window->property_is_active().signal_changed().connect(follow);
        // The signal only tells of later changes, so the present state is read once here.
        follow();
    }
}

bool PageView::on_focus_in_event(GdkEventFocus*) {
    // A key released while the focus was elsewhere sent no release here, and would otherwise still
    // count as held.
    access_.keys.forget();
    return false;
}

bool PageView::on_motion_notify_event(GdkEventMotion* event) {
    const bool held = event->state & GDK_BUTTON1_MASK;
    if (editing())
        editor_.move({event->x, event->y}, held);
    else
        access_.mouse.move({event->x, event->y}, held);
    return true;
}

bool PageView::on_button_press_event(GdkEventButton* event) {
    grab_focus();
    const Point point{event->x, event->y};
    if (!editing()) {
        // GDK sends a plain press for the second click too, and the double press after it. Taking
        // only the plain ones counts each click once.
        if (event->type == GDK_BUTTON_PRESS)
            access_.mouse.press(point, event->button);
    } else if (event->button == GDK_BUTTON_PRIMARY) {
        if (const Page::CellPtr opened = editor_.press(point, kind_of(event)))
            access_.activator.activate_unchecked({opened});
    }
    return true;
}

bool PageView::on_button_release_event(GdkEventButton* event) {
    if (editing() && event->button == GDK_BUTTON_PRIMARY && access_.targets.page)
        editor_.release({event->x, event->y});
    // In edit mode as well, so that a press begun before the mode changed still comes to an end.
    access_.mouse.release();
    return true;
}

bool PageView::on_key_press_event(GdkEventKey* event) {
    // The default mask leaves out Num Lock and Caps Lock.
    const bool with_modifier = event->state & gtk_accelerator_get_default_mod_mask();
    if (!editing()) {
        access_.press_key(event->hardware_keycode, event->keyval, with_modifier);
        return true;
    }
    // A copy of the pointer, which holds the page while the handlers below run, even if one of
    // them shows another page.
    const auto page = access_.targets.page;
    // `keys.press` stands first so that it hears of every press in edit mode, also those that are
    // then ignored. Each release is passed on in the same way.
    if (!access_.keys.press(event->hardware_keycode) || !preferences_.access_keyboard_enabled || with_modifier || !page)
        return true;
    switch (event->keyval) {
    case GDK_KEY_Up: editor_.select_neighbour(Direction::UP); break;
    case GDK_KEY_Down: editor_.select_neighbour(Direction::DOWN); break;
    case GDK_KEY_Left: editor_.select_neighbour(Direction::LEFT); break;
    case GDK_KEY_Right: editor_.select_neighbour(Direction::RIGHT); break;
    case GDK_KEY_Return:
        if (const Page::CellPtr selected = page->selected_cell)
            access_.activator.cell_activated.emit(*selected);
        break;
    }
    // True for keys without a use here too, so that GTK does not move the focus with the arrow
    // keys.
    return true;
}

bool PageView::on_key_release_event(GdkEventKey* event) {
    access_.keys.release(event->hardware_keycode);
    return true;
}

void PageView::on_gaze_frame(std::optional<Point> on_screen) {
    GazeInput& gaze = access_.gaze;
    if (!on_screen || !get_realized())
        return gaze.look_at({});

    // The point comes as a fraction of the monitor that the view is on. On a monitor that starts
    // at x = 1920 and is 1920 wide, 0.5 becomes 2880, and with the window's left edge at 2000 the
    // view gets 880.
    Gdk::Rectangle monitor;
    get_display()->get_monitor_at_window(get_window())->get_geometry(monitor);
    // A tracker may report anything, and far off the screen one place is as good as another.
    const Point point{monitor.get_x() + std::clamp(on_screen->x, -1.0, 2.0) * monitor.get_width(),
                      monitor.get_y() + std::clamp(on_screen->y, -1.0, 2.0) * monitor.get_height()};
    if (access_.window_active) {
        int left, top;
        get_window()->get_origin(left, top);
        return gaze.look_at(Point{point.x - left, point.y - top});
    }
    // In an inactive window the gaze selects nothing, but it can still move the system's pointer,
    // which takes screen coordinates and not the view's.
    gaze.look_at({});
    if (preferences_.gaze_emulate_mouse)
        get_display()->get_default_seat()->get_pointer()->warp(get_screen(), point.x, point.y);
}

} // namespace koralu
