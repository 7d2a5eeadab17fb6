#include "gaze/manager.h"

#include "base/i18n.h"

namespace koralu {
namespace {

const char* describe(GazeTrackerState state) {
    switch (state) {
        using enum GazeTrackerState;
    case UNKNOWN: return _("Connecting to the eye tracker.");
    case CONNECTED: return _("Eye tracker is connected.");
    case NOT_CONNECTED: return _("Eye tracker is not connected.");
    case CONNECTED_BAD_FW:
    case CONNECTED_NO_STREAM: return _("Error accessing the eye tracker.");
    case CONNECTED_NO_USB3: return _("Eye tracker is not connected to a USB v3 port.");
    case CAMERA_IN_USE: return _("The tracker is in use");
    case CAMERA_ERROR: return _("Camera error");
    case GENERIC_ERROR: return _("Device error");
    }
    return "";
}

} // namespace

void GazeManager::start() {
    if (state == GazeManagerState::STOPPED)
        open();
}

void GazeManager::stop() {
    if (state == GazeManagerState::STOPPED)
        return;
    close();
    state = GazeManagerState::STOPPED;
}

bool GazeManager::ready() {
    return state == GazeManagerState::RUNNING && tracker().state == GazeTrackerState::CONNECTED;
}

std::string GazeManager::state_string() {
    switch (state) {
        using enum GazeManagerState;
    case STOPPED:
    case STARTING:
    case CONNECTING: return _("Gaze control is stoppped.");
    case RUNNING: return describe(tracker().state);
    case SERVER_SPAWN_ERROR:
    case CONNECTION_ERROR: return _("An error occurred when starting gaze control.");
    }
    return "";
}

void GazeManager::set_screen(const GazeScreen& screen) {
    tracker().screen_index = screen.index;
    tracker().screen_size = screen.pixels;
}

} // namespace koralu
