// What the windows of gaze control draw alike, and where they draw it.
#pragma once

#include "draw/color.h"
#include "draw/images.h"
#include "draw/text.h"
#include "gaze/tracker.h"

namespace koralu {

inline constexpr Color GAZE_COLOR_SEEN{0.2, 1.0, 0.1};
inline constexpr Color GAZE_COLOR_LOST{1.0, 0.2, 0.1};

// The place of the tracker's monitor, or of the first if it names one that is not there.
Rect gaze_monitor(const GazeTracker& tracker);

struct Pupil {
    Point centre;
    double size = 0;
};

// Of the eyes that are seen, with `area` standing for the camera's image.
std::vector<Pupil> pupils_in(const Rect& area, const GazeFrame& frame);

void fill_circle(const Canvas& cr, Point centre, double radius, const Color& color);

// What gaze control is doing, in light words on a dark ground: on one line in the middle of `area` if it fits,
// else wrapped within its margins.
void draw_state_text(const Canvas& cr, const std::string& text, const Rect& area, const Font& font);
// The height that the text takes in an area of this width, margins included.
int state_text_height(const std::string& text, int width, const Font& font);

constexpr double calibration_target_radius(int target_size, int screen_width) {
    return target_size * screen_width * 0.003;
}
// The picture, or without one a circle of the colour.
void draw_calibration_target(const Canvas& cr, Point centre, double radius, const Color& color, const Pixbuf& picture);

} // namespace koralu
