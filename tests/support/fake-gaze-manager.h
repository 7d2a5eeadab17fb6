// A tracker that a test moves by hand, and that answers each step of a calibration at once.
#pragma once

#include "gaze/manager.h"

namespace koralu::test {

class FakeGazeManager : public GazeManager {
public:
    explicit FakeGazeManager(GazeModel model = GazeModel::EYE_TRIBE) : GazeManager(model) {}
    ~FakeGazeManager() override { stop(); }

    GazeTracker& tracker() override { return tracker_; }

    // These give a frame at once, without the main loop. `point` is in fractions of the screen.
    void look_at(Point point) {
        GazeFrame& frame = tracker_.frame;
        frame.tracking_gaze = frame.tracking_presence = true;
        frame.avg = {point.x, point.y, true};
        frame.lefteye.see({0.4, 0.5}, 20);
        frame.righteye.see({0.6, 0.5}, 20);
        tracker_.frame_available.emit();
    }
    void look_away() {
        tracker_.frame = {};
        tracker_.frame_available.emit();
    }

    // A family with its own screens is done when the test emits `calibration_end`.
    void start_calibration(bool) override {
        ++starts;
        sampled.clear();
        if (!family.own_screens)
            answer(calibration_start);
    }
    std::vector<Point> calib_points() const override { return std::vector<Point>(plan().n_points, {0.5, 0.5}); }
    void start_calib_point(int, Point target) override {
        sampled.push_back(target);
        answer(calibration_point_start);
    }
    void end_calib_point() override { answer(calibration_point_end); }
    void abort_calibration() override { ++aborts; }

    bool silent = false; // It answers nothing.
    int starts = 0;
    int aborts = 0;
    std::vector<Point> sampled;

private:
    void open() override {
        state = GazeManagerState::RUNNING;
        tracker_.state = GazeTrackerState::CONNECTED;
    }
    void close() override { tracker_.reset(GazeTrackerState::NOT_CONNECTED); }
    void answer(sigc::signal<void()>& signal) {
        if (!silent)
            signal.emit();
    }

    GazeTracker tracker_;
};

} // namespace koralu::test
