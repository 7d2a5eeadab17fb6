// An area that a function paints, such as a preview.
#pragma once

#include "ui/look.h"

#include <gtkmm/drawingarea.h>

#include <functional>

namespace koralu {

class UiDrawing : public Gtk::DrawingArea {
public:
    using Paint = std::function<void(const Canvas& cr, Size size)>;

    // It is painted again whenever one of the properties changes.
    UiDrawing(Size least, Paint paint, const auto&... properties) : paint_(std::move(paint)) {
        set_size_request(least.width, least.height);
        (properties.changed.connect(sigc::mem_fun(*this, &UiDrawing::queue_draw)), ...);
    }

private:
    bool on_draw(const Canvas& cr) override {
        paint_(cr, {get_allocated_width(), get_allocated_height()});
        return true;
    }

    Paint paint_;
};

} // namespace koralu
