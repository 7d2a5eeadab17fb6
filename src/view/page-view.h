// The widget that shows the current page, and passes what the pointer, the keys and the eyes do on to its `Access`.
#pragma once

#include "bar/bar.h"
#include "view/access/access.h"
#include "view/drag-editor.h"
#include "view/marks.h"
#include "view/page-image.h"
#include "view/progress-overlay.h"

#include <gtkmm/drawingarea.h>

namespace koralu {

// One view serves the window for good: a page change is `show_page`, which may be called from any handler, also while
// a cell is being activated. So the focus, the sensitivity, the mode and a held switch need no carrying over.
//
// Activations, the mode, the gaze pause and the delete-note mode belong to the `Access`. While the view or its window
// is insensitive no input has any effect, and while the view itself is, it is veiled.
class PageView : public Gtk::DrawingArea {
public:
    // All three must outlive the view. It gives the bar its size and redraws it; `Bar::set_page` is the player's.
    PageView(Access& access, const Preferences& preferences, Bar& bar);

    // Lets go of the page before, and holds this one until the next. `ref_width` is that of its board.
    void show_page(const std::shared_ptr<Page>& page, int ref_width);
    // Lays the page out and draws it anew. The view follows the page, its cells and the preferences by itself; this is
    // for changes inside a style. It is cheap: the work waits for the next frame.
    void allocate();
    double page_scale_factor() const { return layout().scale; }

    // As large as the view. In play mode it shows what the screen does, and in edit mode the bare page.
    [[nodiscard]] bool draw_to_pdf(const Path& file);

    void set_progress_message(const std::string& message) { progress_.message = message; }
    // `level` runs from 0 to 1.
    void display_progress(bool show, double level);
    // For a program that was started in play mode: the progress is shown on a plain ground.
    bool progress_hides_page = false;

    // A drag is about to change the page: the moment to record an undo entry. The description is translated.
    sigc::signal<void(const std::string& description, Page&)>& editing_page() { return editor_.editing_page; }

private:
    bool on_draw(const Canvas& cr) override;
    void on_size_allocate(Gtk::Allocation& allocation) override;
    void on_hierarchy_changed(Gtk::Widget* previous_toplevel) override;
    bool on_focus_in_event(GdkEventFocus* event) override;
    bool on_motion_notify_event(GdkEventMotion* event) override;
    bool on_button_press_event(GdkEventButton* event) override;
    bool on_button_release_event(GdkEventButton* event) override;
    bool on_key_press_event(GdkEventKey* event) override;
    bool on_key_release_event(GdkEventKey* event) override;
    void on_sensitivity_changed();
    void on_gaze_frame(std::optional<Point> on_screen);

    const PageLayout& layout() const { return access_.targets.layout; }
    bool editing() const { return access_.edit_mode; }
    PageLayout lay_out(const Page& page) const;
    void repaint_page();
    void update_marks();
    void update_cursor();
    void redraw(const Rect& box);
    void draw_page(const Canvas& cr);

    Access& access_;
    const Preferences& preferences_;
    Bar& bar_;
    int ref_width_ = 1;

    PageImage image_;
    std::vector<Mark> marks_;
    DragEditor editor_;
    ProgressOverlay progress_;

    Connections connections_;
    Connections page_connections_;
    Connections window_connections_;
};

} // namespace koralu
