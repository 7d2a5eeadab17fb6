// Gaze control with an Irisbond tracker, whose library shows its own calibration screens.
#pragma once

#include "base/background-job.h"
#include "gaze/irisbond/sdk.h"
#include "gaze/irisbond/tracker.h"
#include "gaze/manager.h"

namespace koralu {

// The library's callbacks carry no pointer of ours, so only one of these can run at a time.
class IrisbondManager final : public GazeManager {
public:
    IrisbondManager(GazeModel model, Driver driver);
    ~IrisbondManager() override { stop(); }

    GazeTracker& tracker() override { return tracker_; }
    void set_stream_image(bool on) override { sdk_.stream_images(on); }

    void start_calibration(bool show_results) override;
    void abort_calibration() override;

private:
    void open() override;
    void close() override;

    void register_callbacks();
    void finish_calibration();

    const IrisbondSdk sdk_;
    bool calibrating_ = false;

    IrisbondTracker tracker_;
    Mailbox mailbox_;
    std::optional<BackgroundJob> waiting_;
};

} // namespace koralu
