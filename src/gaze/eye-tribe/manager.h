// Gaze control with The Eye Tribe: starts its server, and talks to it in JSON, a line at a time.
#pragma once

#include "gaze/eye-tribe/line-socket.h"
#include "gaze/eye-tribe/tracker.h"
#include "gaze/manager.h"
#include "native/process-group.h"

namespace koralu {

class EyeTribeManager final : public GazeManager {
public:
    // While a server runs, `record` names it, so that the next run ends it if this one is killed first.
    EyeTribeManager(Path server, const Path& record, int port, Clock& clock = main_clock());
    ~EyeTribeManager() override { stop(); }

    GazeTracker& tracker() override { return tracker_; }
    // The tracker learns of the screen when the server reports it back.
    void set_screen(const GazeScreen& screen) override;

    void start_calibration(bool show_results) override;
    void start_calib_point(int index, Point target) override;
    void end_calib_point() override;
    void abort_calibration() override;

private:
    void open() override;
    void close() override;

    void connect(int tries_left);
    void greet_server();
    void try_again(GazeManagerState failure);
    void beat();
    void handle(const std::string& line);
    void handle_calibration(const Json& message);
    void send(const std::string& request);
    void send_screen();

    const Path server_;
    const int port_;
    bool others_ended_ = false; // What an earlier run left, before the first start.
    std::optional<GazeScreen> screen_;
    // How many more heartbeats may pass without a reply, and without a message from the tracker.
    int heartbeat_count_ = 0;
    int tracker_count_ = 0;

    EyeTribeTracker tracker_;
    std::optional<LineSocket> connection_;
    const Clock& clock_;
    Duration pause_{};         // Before the next new server, should this one fail.
    Duration running_since_{}; // When this server began to answer.
    ProcessGroup running_server_;
    Timer timer_; // For the next try to connect, the heartbeat or the next server.
};

} // namespace koralu
