// Choosing with the eyes: the gaze takes the pointer's place, can be paused, and is resumed by looking at a button.
#pragma once

#include "base/connections.h"
#include "gaze/manager.h"
#include "view/access/hover.h"

namespace koralu {

class GazeInput {
public:
    GazeInput(const Preferences& preferences, const Targets& targets, Hover& hover, Clock& clock);

    // Null for none. Take a manager away before it is destroyed.
    void set_manager(GazeManager* manager);

    // Every frame is ignored, as during a calibration. Whoever sets it clears it: a page change does not.
    Property<bool> pause_gaze = false;
    // The user is resting. No cell is dwelt on until a dwell on the resume button clears it.
    Property<bool> user_pause_gaze = false;

    // A frame has come in play mode, with its point as fractions of the screen. The view, which knows where it lies
    // on the screen, answers with `look_at`.
    sigc::signal<void(std::optional<Point>)> frame;
    // Nothing when the eyes are not seen, or are on another program.
    void look_at(std::optional<Point> point);
    // Someone has moved the mouse, and has the page to themselves for a while.
    void yield_to_pointer();
    void reset(bool playing);

    // A tracker delivers, and the user chooses directly with it.
    bool active() const;
    bool steers() const { return active() && frames_to_ignore_ == 0; }
    const std::optional<Point>& point() const { return point_; }

    Rect resume_area() const;
    bool resume_hovered() const { return point_ && touches(resume_area(), *point_); }
    double resume_progress() const { return resume_dwell_.progress(); }

    sigc::signal<void()> changed;

private:
    void lose_gaze();

    const Preferences& preferences_;
    const Targets& targets_;
    Hover& hover_;
    GazeManager* manager_ = nullptr;
    bool playing_ = false;
    int frames_to_ignore_ = 0;
    std::optional<Point> point_;
    Dwell resume_dwell_;
    Connections manager_connections_;
};

} // namespace koralu
