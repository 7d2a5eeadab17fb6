/*
 * Turns the state of the access methods into a list of marks, draws such a list, and finds the
 * boxes in which two lists differ. marks_of only reads that state, and the order in which it adds
 * marks is the order in which draw_marks paints them, so later ones cover earlier ones. bounds
 * must reach as far as the draw functions paint outside a mark's box, or traces of an old mark
 * would stay behind.
 */
#include "view/marks.h"

#include "draw/shapes.h"
#include "view/page-painter.h"

#include <numbers>

namespace koralu {
namespace {

constexpr Color DWELL_COLOR = Color::rgb(0x3F51B5);
constexpr int DWELL_RIM = 6;

void draw(const Canvas& cr, const OutlineMark& mark) {
    outline_cell(cr, mark.cell.get(), mark.box, mark.color, mark.thickness);
}

void draw(const Canvas& cr, const DwellMark& mark) {
    const Rect& box = mark.box;
    const Point centre{box.x + box.width / 2.0, box.y + box.height / 2.0};
    const auto trace_arc = [&] {
        // The arc starts at the right and runs clockwise, so a progress of 0.25 ends at the
        // bottom. In a box of 100 by 50 the radius is 20.
        cr->arc(centre.x, centre.y, 0.4 * std::min(box.width, box.height), 0, 2 * std::numbers::pi * mark.progress);
    };
    DWELL_COLOR.with_alpha_factor(0.5).set_on(cr);
    trace_arc();
    // The line to the centre makes the arc a sector. Filling clears the path, and the arc is
    // traced again without that line, so that the rim follows only the curve.
    cr->line_to(centre.x, centre.y);
    cr->fill();
    DWELL_COLOR.with_alpha_factor(0.8).set_on(cr);
    trace_arc();
    cr->set_line_width(DWELL_RIM);
    cr->stroke();
}

void draw(const Canvas& cr, const GazeMark& mark) {
    const auto [x, y, width, height] = mark.box;
    const int middle_x = x + width / 2, middle_y = y + height / 2; // whole pixels, as the box is
    cr->move_to(x, middle_y);
    cr->rel_line_to(width, 0);
    cr->move_to(middle_x, y);
    cr->rel_line_to(0, height);
    Color{1, 0, 0, 0.8}.set_on(cr);
    cr->set_line_width(mark.thickness);
    cr->stroke();
}

void draw(const Canvas& cr, const ResumeMark& mark) {
    const Rect& box = mark.box;
    const auto fill_and_stroke = [&](const Color& inside, const Color& edge) {
        inside.set_on(cr);
        cr->fill_preserve();
        edge.set_on(cr);
        cr->set_line_width(1);
        cr->stroke();
    };
    // The bars stand at 0.875 of the height and grow upwards, hence the negative height. A share
    // of 1 reaches up to 0.125 of the box, and a share of 0.5 up to its middle.
    const auto trace_pause_sign = [&](double share) {
        for (const double left : {0.2, 0.6})
            cr->rectangle(box.x + left * box.width, box.y + 0.875 * box.height, 0.2 * box.width,
                          -share * 0.75 * box.height);
    };
    util_draw_round_rect(cr, box.x, box.y, box.width, box.height, box.width * 0.05);
    fill_and_stroke(mark.hovered ? Color::grey(0.7) : Color::grey(0.4, 0.7),
                    mark.hovered ? Color::grey(0.5) : Color::grey(0.3, 0.7));
    trace_pause_sign(1);
    fill_and_stroke(Color::grey(mark.hovered ? 1 : 0.8), Color::grey(mark.hovered ? 0.8 : 0.6));
    // Painted over the full sign, so the progress seems to fill it from below.
    trace_pause_sign(mark.progress);
    DWELL_COLOR.set_on(cr);
    cr->fill();
}

Rect bounds(const Mark& mark) {
    const auto* outline = std::get_if<OutlineMark>(&mark);
    // The corners of a folder's tab may be mitred beyond the line's width.
    const int reach = outline ? 2 * outline->thickness + 1 : DWELL_RIM;
    return grown(std::visit([](const auto& any) { return any.box; }, mark), reach);
}

} // namespace

std::vector<Mark> marks_of(const Access& access, const Preferences& preferences) {
    std::vector<Mark> marks;
    const Targets& targets = access.targets;
    if (access.edit_mode || !targets.page)
        return marks;
    const auto outline = [&](const Target& target, const Color& color, int thickness) {
        // The bar has no cell, so its outline is a plain rectangle.
        marks.push_back(
            OutlineMark{target.cell, targets.box(target), color, preference_range::OUTLINE_THICKNESS.hold(thickness)});
    };
    const GazeInput& gaze = access.gaze;
    const bool direct = preferences.access_mode == PreferencesAccessMode::DIRECT;

    const std::optional<Target>& activated = access.activator.outlined();
    if (activated) {
        outline(*activated, preferences.activate_outline_color, preferences.activate_outline_thickness);
        // The dwell is over by now, so its disc is shown full for as long as the activated target
        // is outlined.
        if (gaze.steers() || (direct && !preferences.mouse_activate_on_click))
            marks.push_back(DwellMark{targets.box(*activated), 1});
    }

    for (const Target& target : access.scanner.highlighted())
        outline(target, preferences.scan_outline_color, preferences.scan_outline_thickness);

    if (preferences.access_mode == PreferencesAccessMode::NAVIGATION) {
        const std::optional<Target> target = access.navigator.highlighted();
        // The navigator's highlight is drawn even where nothing can be chosen, but at half its
        // opacity. Without a target it is a plain rectangle at the navigator's own box.
        const bool live = target && targets.can_activate(*target);
        marks.push_back(OutlineMark{target ? target->cell : nullptr, access.navigator.box(),
                                    preferences.nav_outline_color().with_alpha_factor(live ? 1 : 0.5),
                                    preference_range::OUTLINE_THICKNESS.hold(preferences.nav_outline_thickness())});
    }

    const Hover& hover = access.hover;
    // An activated target takes the place of the hover outline, even if the pointer is on another
    // one.
    if (direct && !activated && hover.target() && targets.can_activate(*hover.target()))
        outline(*hover.target(), preferences.hover_outline_color, preferences.hover_outline_thickness);
    // Not tied to direct mode: progress above zero on a target that can be activated is enough.
    if (hover.dwell_progress() > 0 && targets.can_activate(hover.dwell_target()))
        marks.push_back(DwellMark{targets.box(hover.dwell_target()), hover.dwell_progress()});

    if (gaze.point() && preferences.gaze_show_position) {
        const Rect centre{static_cast<int>(gaze.point()->x), static_cast<int>(gaze.point()->y)};
        // Looks only at the last mark so far, and makes the cross 6 thick instead of 2 if that is
        // a dwell mark. A mark of another kind added in between would make it thin again.
        const bool over_dwell = !marks.empty() && std::holds_alternative<DwellMark>(marks.back());
        marks.push_back(GazeMark{grown(centre, 5), over_dwell ? DWELL_RIM : 2});
    }
    if (gaze.user_pause_gaze)
        marks.push_back(ResumeMark{gaze.resume_area(), gaze.resume_hovered(), gaze.resume_progress()});
    return marks;
}

void draw_marks(const Canvas& cr, const std::vector<Mark>& marks) {
    for (const Mark& mark : marks)
        std::visit([&](const auto& any) { draw(cr, any); }, mark);
}

std::vector<Rect> changed_boxes(const std::vector<Mark>& before, const std::vector<Mark>& after) {
    std::vector<Rect> boxes;
    // Both directions are needed: a mark that moved gives its old box to be cleared and its new
    // one to be drawn. One whose progress goes from 0.4 to 0.5 gives the same box twice.
    for (const auto& [these, those] : {std::tie(before, after), std::tie(after, before)})
        for (const Mark& mark : these)
            if (std::ranges::count(those, mark) == 0)
                boxes.push_back(bounds(mark));
    return boxes;
}

} // namespace koralu
