#include "gaze/eye-tribe/manager.h"

#include "base/text.h"

namespace koralu {
namespace {

constexpr int CONNECT_TRIES = 50;
constexpr Duration CONNECT_INTERVAL = 100ms;
constexpr Duration FIRST_PAUSE = 1s, LONGEST_PAUSE = 30s;
// A server that has answered for so long counts as working, and the next after it is started without a long pause.
constexpr Duration STEADY = 1min;
constexpr Duration HEARTBEAT_INTERVAL = 1s;
constexpr int HEARTBEATS_IN_HAND = 7;

enum Status { OK = 200, CALIBRATION_RUNNING = 403, FIRST_NOTICE = 800, LAST_NOTICE = 802 };

constexpr const char* GET_VALUES =
    R"({"category":"tracker","request":"get","values":["push","heartbeatinterval","version","iscalibrated",)"
    R"("iscalibrating","calibresult","trackerstate","screenindex","screenresw","screenresh"]})";

std::string metres(int millimetres) {
    char text[G_ASCII_DTOSTR_BUF_SIZE];
    return g_ascii_dtostr(text, sizeof text, millimetres * 0.001);
}

} // namespace

EyeTribeManager::EyeTribeManager(Path server, const Path& record, int port, Clock& clock)
    : GazeManager(GazeModel::EYE_TRIBE), server_(std::move(server)), port_(port), clock_(clock), pause_(FIRST_PAUSE),
      running_server_(record), timer_(clock) {}

void EyeTribeManager::open() {
    state = GazeManagerState::STARTING;
    if (!std::exchange(others_ended_, true))
        running_server_.end_left_behind(server_);
    if (!running_server_.start({server_}))
        return try_again(GazeManagerState::SERVER_SPAWN_ERROR);
    connect(CONNECT_TRIES);
    state = GazeManagerState::CONNECTING;
}

// A server that has failed, or is no longer wanted, is ended with all that it started, lest a part of it that hangs
// keep the port from the next.
void EyeTribeManager::close() {
    timer_.stop();
    pause_ = FIRST_PAUSE;
    connection_.reset();
    running_server_.end();
    tracker_.reset(GazeTrackerState::UNKNOWN);
}

// The server needs a moment before it listens.
void EyeTribeManager::connect(int tries_left) {
    const auto closed = [this, tries_left] {
        connection_.reset();
        if (state == GazeManagerState::RUNNING)
            return try_again(GazeManagerState::CONNECTION_ERROR);
        if (tries_left > 1)
            return timer_.once(CONNECT_INTERVAL, [this, tries_left] { connect(tries_left - 1); });
        try_again(GazeManagerState::CONNECTION_ERROR);
    };
    connection_.emplace(port_, LineSocket::Listener{[this] { greet_server(); },
                                                    [this](const std::string& line) { handle(line); }, closed});
}

void EyeTribeManager::greet_server() {
    connection_->send(R"({"category":"tracker","request":"set","values":{"push":true,"version":1}})");
    send_screen();
    connection_->send(GET_VALUES);
    heartbeat_count_ = tracker_count_ = HEARTBEATS_IN_HAND;
    timer_.every(HEARTBEAT_INTERVAL, [this] { beat(); });
    running_since_ = clock_.now();
    state = GazeManagerState::RUNNING;
}

// Someone who can only look has no other way to bring gaze control back. The pause grows, so that a server that fails
// at once is not started over and over at full speed.
void EyeTribeManager::try_again(GazeManagerState failure) {
    const Duration pause = pause_;
    close();
    pause_ = std::min(pause * 2, LONGEST_PAUSE);
    set_next_try(clock_, clock_.now() + pause);
    timer_.once(pause, [this] { open(); });
    state = failure;
}

void EyeTribeManager::beat() {
    send(R"({"category":"heartbeat"})");
    heartbeat_count_ = std::max(heartbeat_count_ - 1, 0);
    tracker_count_ = std::max(tracker_count_ - 1, 0);
    if (heartbeat_count_ == 0 || (tracker_count_ == 0 && tracker_.state == GazeTrackerState::CONNECTED))
        try_again(GazeManagerState::CONNECTION_ERROR);
}

void EyeTribeManager::handle(const std::string& line) {
    const Json message = Json::parse(line);
    const std::string category = message["category"].text();
    const std::optional<double> status = message["statuscode"].number();
    if (!status)
        return;

    if (status == OK && category == "heartbeat") {
        heartbeat_count_ = std::min(heartbeat_count_ + 1, HEARTBEATS_IN_HAND);
        // One that dies soon after it answers must not be started again and again at short intervals.
        if (clock_.now() - running_since_ >= STEADY)
            pause_ = FIRST_PAUSE;
    } else if (status == OK && category == "tracker") {
        tracker_count_ = std::min(tracker_count_ + 1, HEARTBEATS_IN_HAND);
        tracker_.parse(message["values"]);
    } else if (status == OK && category == "calibration") {
        handle_calibration(message);
    } else if (status >= FIRST_NOTICE && status <= LAST_NOTICE) {
        send(GET_VALUES);
    } else if (status != OK) {
        g_message("%s", string_make_valid(line).c_str());
        // An abort fails when there is nothing to abort, which is no reason to give up the next attempt.
        if (message["request"].text() == "abort")
            return;
        if (status == CALIBRATION_RUNNING)
            calibration_already_in_progress.emit();
        else if (category == "calibration")
            calibration_error.emit();
    }
}

void EyeTribeManager::handle_calibration(const Json& message) {
    const std::string request = message["request"].text();
    if (request == "start") {
        calibration_start.emit();
    } else if (request == "pointstart") {
        calibration_point_start.emit();
    } else if (request == "pointend") {
        tracker_.parse(message["values"]);
        calibration_point_end.emit();
    }
}

void EyeTribeManager::send(const std::string& request) {
    if (connection_ && state == GazeManagerState::RUNNING)
        connection_->send(request);
}

void EyeTribeManager::set_screen(const GazeScreen& screen) {
    screen_ = screen;
    if (state == GazeManagerState::RUNNING)
        send_screen();
}

void EyeTribeManager::send_screen() {
    if (connection_ && screen_)
        connection_->send(string_printf(R"({"category":"tracker","request":"set","values":{"screenindex":%i,)"
                                        R"("screenresw":%i,"screenresh":%i,"screenpsyw":%s,"screenpsyh":%s}})",
                                        screen_->index, screen_->pixels.width, screen_->pixels.height,
                                        metres(screen_->millimetres.width).c_str(),
                                        metres(screen_->millimetres.height).c_str()));
}

void EyeTribeManager::start_calibration(bool) {
    send(string_printf(R"({"category":"calibration","request":"start","values":{"pointcount":%i}})", plan().n_points));
}

void EyeTribeManager::start_calib_point(int, Point target) {
    send(string_printf(R"({"category":"calibration","request":"pointstart","values":{"x":%i,"y":%i}})",
                       static_cast<int>(target.x * tracker_.screen_size.width),
                       static_cast<int>(target.y * tracker_.screen_size.height)));
}

void EyeTribeManager::end_calib_point() {
    send(R"({"category":"calibration","request":"pointend"})");
}

void EyeTribeManager::abort_calibration() {
    send(R"({"category":"calibration","request":"abort"})");
}

} // namespace koralu
