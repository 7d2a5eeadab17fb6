// Gaze control with an EyeTech tracker, which may be plugged in and pulled out at any time.
#pragma once

#include "base/background-job.h"
#include "gaze/eye-tech/calibration.h"
#include "gaze/eye-tech/tracker.h"
#include "gaze/manager.h"

namespace koralu {

class EyeTechManager final : public GazeManager {
public:
    explicit EyeTechManager(Driver driver, Clock& clock = main_clock());
    // Stopping has to happen here, while the members exist and virtual calls still reach this
    // class.
    ~EyeTechManager() override { stop(); }

    GazeTracker& tracker() override { return tracker_; }
    void set_stream_image(bool on) override;
    void devices_changed() override;

    void configure_calibration(const GazeCalibPlan& plan) override;
    std::vector<Point> calib_points() const override;
    void start_calibration(bool show_results) override;
    void start_calib_point(int index, Point target) override;
    void abort_calibration() override;

private:
    void open() override;
    void close() override;

    void find_device();
    void choose_device(const std::vector<int>& devices);
    void release_device();
    void check_target(int index);
    Path calib_file() const { return tracker_.calib_folder / "eyetech"; }

    // Declared before the members that refer to it, so it is destroyed after them.
    const QuickLink library_;
    int settings_ = 0;
    int device_ = 0;
    // Set when a search is asked for while one is running.
    bool search_again_ = false;
    // Present from configure_calibration until the last target is done or the calibration is
    // aborted.
    std::optional<EyeTechCalibration> calibration_;

    EyeTechTracker tracker_;
    Timer target_timer_;
    // Present only between open and close.
    std::optional<BackgroundJob> search_;
};

} // namespace koralu
