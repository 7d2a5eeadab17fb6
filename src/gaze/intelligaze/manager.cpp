/*
 * Launches the IntelliGaze server if it is not running, connects to it in a background job with
 * repeated tries, and then passes its data to the tracker. The manager counts as RUNNING from the
 * start, and the tracker's state tells how the connection went. The wanted status window is
 * remembered apart from the connection and applied once there is one. Closing undoes these steps
 * in an order that lets no retry follow.
 */
#include "gaze/intelligaze/manager.h"

#include "base/i18n.h"
#include "base/scope.h"
#include "base/text.h"
#include "native/nwin.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace koralu {
namespace {

// The first try comes at once, so 30 tries have 29 pauses of a second between them: a server just
// launched gets about half a minute to answer.
constexpr int CONNECT_TRIES = 30;
constexpr Duration CONNECT_INTERVAL = 1s;
constexpr int STATUS_WINDOW_HEIGHT = 100;
constexpr unsigned CALIBRATION_BACKGROUND = 0x455A64;
constexpr unsigned CALIBRATION_TARGET = 0xFAFAFA;

// Whoever can write the path file chooses a program to run as this user, so it must be the user's or the system's.
std::optional<Path> find_server(const Path& path_file) {
    const Handle<FILE, fclose> file(fopen(path_file.c_str(), "re"));
    struct stat status;
    // Asks about the opened file instead of the path, so that the owner and mode belong to the
    // very file that is read below, even if the path is replaced meanwhile.
    if (!file || fstat(fileno(file.get()), &status) != 0)
        return {};
    if ((status.st_uid != 0 && status.st_uid != geteuid()) || (status.st_mode & (S_IWGRP | S_IWOTH))) {
        g_message("Ignoring %s, which other users can write", path_file.c_str());
        return {};
    }
    char line[PATH_MAX];
    // fgets keeps the newline, which must not end up in the path. An empty file gives an empty
    // path, which is not absolute and so yields nothing.
    const Path folder = fgets(line, sizeof line, file.get()) ? string_trim(line) : "";
    return folder.is_absolute() ? std::optional(folder / "IntelliGaze.exe") : std::nullopt;
}

} // namespace

IntelliGazeManager::IntelliGazeManager(std::unique_ptr<IntelliGazeClient> client, std::string client_id, Path path_file,
                                       Clock& clock)
    : GazeManager(GazeModel::INTELLIGAZE), client_(std::move(client)), client_id_(std::move(client_id)),
      path_file_(std::move(path_file)), retry_timer_(clock) {
    if (!client_)
        set_missing_software(_("The IntelliGaze software is not available on this computer."));
}

void IntelliGazeManager::open() {
    // Set on every way out, also without the software, because state_string() tells of missing
    // software or the tracker's state only while RUNNING.
    state = GazeManagerState::RUNNING;
    if (!client_) {
        g_message("%s", state_string().c_str());
        tracker_.state = GazeTrackerState::NOT_CONNECTED;
        return;
    }
    if (!client_->server_running()) {
        const std::optional<Path> server = find_server(path_file_);
        if (!server || !nwin_create_process({*server, "background"})) {
            tracker_.state = GazeTrackerState::NOT_CONNECTED;
            return;
        }
    }
    connecting_.emplace();
    connect(CONNECT_TRIES);
}

void IntelliGazeManager::close() {
    // The timer goes first: its callback calls connect(), which uses connecting_ without checking
    // that it is there.
    retry_timer_.stop();
    connecting_.reset();
    status_window_.reset();
    // With no wanted place left, this hides the window. It needs ready(), so it must come before
    // the disconnection and the tracker's reset.
    update_status_window();
    if (client_)
        client_->disconnect();
    // Drops a calibration end that was posted but has not run, so that a closed manager does not
    // emit it.
    mailbox_.discard();
    tracker_.reset(GazeTrackerState::NOT_CONNECTED);
}

void IntelliGazeManager::connect(int tries_left) {
    // The job gets the client and a copy of the id, not the manager. A failure with tries_left at
    // 2 leads to connect(1) a second later, and a failure there gives up.
    connecting_->start([&client = *client_, id = client_id_](
                           const std::stop_token&) { return client.connect(id, "127.0.0.1", 27412, 27413); },
                       [this, tries_left](bool connected) {
                           if (connected)
                               start_data();
                           else if (tries_left > 1)
                               retry_timer_.once(CONNECT_INTERVAL, [this, tries_left] { connect(tries_left - 1); });
                           else
                               tracker_.state = GazeTrackerState::NOT_CONNECTED;
                       });
}

void IntelliGazeManager::start_data() {
    // The tracker locks for itself and can be called directly, but calibration_end belongs to the
    // main thread and so goes through the mailbox.
    client_->start_data({
        .eye_status = std::bind_front(&IntelliGazeTracker::take_eye_status, &tracker_),
        .fixation = std::bind_front(&IntelliGazeTracker::take_fixation, &tracker_),
        .calibration_done = [this, post = mailbox_.sender()] { post([this] { calibration_end.emit(); }); },
    });
    // Must precede the window's update, which does nothing until ready() sees CONNECTED.
    tracker_.state = GazeTrackerState::CONNECTED;
    update_status_window();
}

bool IntelliGazeManager::show_state_window(Rect place) {
    if (!client_)
        return false;
    // Only the height asked for is ignored: a place of 400 by 300 gives a window of 400 by 100.
    status_window_ = Rect{place.x, place.y, place.width, STATUS_WINDOW_HEIGHT};
    update_status_window();
    return true;
}

void IntelliGazeManager::update_status_window() {
    if (!ready())
        return;
    if (status_window_)
        client_->show_status_window(*status_window_);
    else
        client_->hide_status_window();
}

void IntelliGazeManager::start_calibration(bool) {
    if (ready())
        client_->start_calibration(plan().n_points, CALIBRATION_BACKGROUND, CALIBRATION_TARGET);
}

} // namespace koralu
