/*
 * Feeds gaze points to the same hover that the pointer uses. A tracker frame goes out through
 * `frame` and is answered with look_at, which either moves the hover and its dwell or, while the
 * user rests, drives the dwell on the resume button. A change of manager, tracker state or pause
 * drops the gaze and what it had begun.
 */
#include "view/access/gaze-input.h"

namespace koralu {

GazeInput::GazeInput(const Preferences& preferences, const Targets& targets, Hover& hover, Clock& clock)
    : preferences_(preferences), targets_(targets), hover_(hover), resume_dwell_(clock) {
    resume_dwell_.changed.connect(changed.make_slot());
    for (auto* pause : {&pause_gaze, &user_pause_gaze})
        pause->changed.connect([this] { lose_gaze(); });
}

void GazeInput::set_manager(GazeManager* manager) {
    manager_ = manager;
    manager_connections_.clear();
    lose_gaze();
    if (!manager)
        return;
    for (auto* state_changed : {&manager->state.changed, &manager->tracker().state.changed})
        manager_connections_ += state_changed->connect([this] { lose_gaze(); });
    manager_connections_ += manager->tracker().frame_available.connect([this] {
        if (playing_ && active())
            frame.emit(manager_->tracker().gaze_point());
    });
}

void GazeInput::look_at(std::optional<Point> point) {
    // After yield_to_pointer has set 100, 99 calls are ignored and the hundredth is used. Calls
    // during pause_gaze count too.
    frames_to_ignore_ = std::max(frames_to_ignore_ - 1, 0);
    if (frames_to_ignore_ > 0 || pause_gaze)
        return;
    point_ = point;
    if (!user_pause_gaze) {
        hover_.move_to(point);
        hover_.dwell_by_gaze();
    } else if (resume_hovered() && !resume_dwell_.running()) {
        // Slower than a cell, so that a wandering gaze does not end the rest.
        const Duration delay = from_seconds(preference_range::DWELL_DELAY.hold(preferences_.gaze_hover_delay()));
        // A full measure clears user_pause_gaze, whose handler drops the gaze point, so cells wait
        // for the next frame.
        resume_dwell_.start(
            {.delay = 4 * delay,
             .fill = from_seconds(preference_range::DWELL_TIME.hold(preferences_.gaze_hover_time())),
             .grace = 2 * delay},
            [this] { return resume_hovered(); }, [this] { user_pause_gaze = false; });
    }
    changed.emit();
}

void GazeInput::yield_to_pointer() {
    frames_to_ignore_ = 100;
    lose_gaze();
}

void GazeInput::reset(bool playing) {
    playing_ = playing;
    lose_gaze();
}

bool GazeInput::active() const {
    return manager_ && manager_->ready() && preferences_.access_gaze_enabled &&
           preferences_.access_mode == PreferencesAccessMode::DIRECT;
}

Rect GazeInput::resume_area() const {
    const Rect& page = targets_.layout.page;
    // On a page of 1000 by 800 at the origin this gives a button of 150 by 160 at (425, 600), its
    // foot at 95% of the height.
    const int width = page.width * 15 / 100, height = page.height / 5;
    return {page.x + (page.width - width) / 2, page.y + page.height * 95 / 100 - height, width, height};
}

// What the eyes began must not finish without them. What the pointer began is left alone.
void GazeInput::lose_gaze() {
    if (std::exchange(point_, std::nullopt))
        hover_.clear();
    resume_dwell_.stop();
}

} // namespace koralu
