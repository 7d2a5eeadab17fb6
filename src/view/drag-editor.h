// Edit mode on the page itself: selecting a cell, dragging it onto another, and pulling its edges over more places.
#pragma once

#include "view/access/navigator.h"

namespace koralu {

// It needs no widget. The page stays as it is until the button is released.
class DragEditor {
public:
    explicit DragEditor(const Targets& targets) : targets_(targets) {}

    enum class Press { SINGLE, DOUBLE, TOUCH };
    // Gives the cell that the press asks to open, if it does.
    Page::CellPtr press(Point point, Press kind);
    void move(Point point, bool button_held);
    void release(Point point);
    // Forgets the drag and the cell under the pointer.
    void cancel();

    void select_neighbour(Direction direction);

    // The cell that `draw` shows in mid-drag, and that the page is to be painted without.
    const Cell* lifted_cell() const { return is_dragging() ? cell_.get() : nullptr; }
    void draw(const Canvas& cr) const;

    // Before the change is made. The description is translated.
    sigc::signal<void(const std::string& description, Page&)> editing_page;
    sigc::signal<void()> changed;

private:
    enum class Edge { RIGHT, BOTTOM };
    enum class State { IDLE, PRESSED, MOVING, RESIZING };

    static Point handle_of(const Rect& box, Edge edge);

    bool is_dragging() const { return state_ == State::MOVING || state_ == State::RESIZING; }
    Rect box_of(const Cell& cell) const { return targets_.layout.box(cell.area); }
    std::optional<Edge> handle_at(const Page::CellPtr& cell, Point point) const;
    void hover(Point point);
    Page::CellPtr drop_target() const;
    GridArea resized_area() const;
    void draw_handles(const Canvas& cr, const Rect& box) const;

    const Targets& targets_;
    State state_ = State::IDLE;
    Page::CellPtr cell_; // Under the pointer, or in its grip.
    std::optional<Edge> handle_;
    Point grab_; // Where in the cell it was taken.
    Rect dragged_box_;
};

} // namespace koralu
