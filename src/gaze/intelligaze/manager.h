// Gaze control with IntelliGaze, whose server owns the device, the calibration screens and a status window.
#pragma once

#include "base/background-job.h"
#include "gaze/intelligaze/tracker.h"
#include "gaze/manager.h"

namespace koralu {

class IntelliGazeManager final : public GazeManager {
public:
    // `client` is null where the software is missing. The first line of `path_file` names the server's folder.
    IntelliGazeManager(std::unique_ptr<IntelliGazeClient> client, std::string client_id, Path path_file,
                       Clock& clock = main_clock());
    ~IntelliGazeManager() override { stop(); }

    GazeTracker& tracker() override { return tracker_; }
    // Before there is a connection, the window is shown as soon as there is one. Without the software there is none.
    bool show_state_window(Rect place) override;
    void start_calibration(bool show_results) override;

private:
    void open() override;
    void close() override;

    void connect(int tries_left);
    void start_data();
    void update_status_window();

    const std::unique_ptr<IntelliGazeClient> client_;
    const std::string client_id_;
    const Path path_file_;
    std::optional<Rect> status_window_;

    IntelliGazeTracker tracker_;
    Mailbox mailbox_;
    Timer retry_timer_;
    std::optional<BackgroundJob> connecting_;
};

} // namespace koralu
