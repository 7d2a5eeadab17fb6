/*
 * Holds what the families share: the guarded way into open() and close(), the test for a working
 * device, and the text that describes the state. The text comes from the manager's state first,
 * and from the tracker's only while the manager is RUNNING.
 */
#include "gaze/manager.h"

#include "base/i18n.h"
#include "base/text.h"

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

// open() itself moves the state on, so a second call finds it changed and does nothing.
void GazeManager::start() {
    if (state == GazeManagerState::STOPPED)
        open();
}

void GazeManager::stop() {
    if (state == GazeManagerState::STOPPED)
        return;
    // The state changes only after close(), which may still need ready(): IntelliGazeManager hides
    // its status window that way.
    close();
    state = GazeManagerState::STOPPED;
}

bool GazeManager::ready() {
    return state == GazeManagerState::RUNNING && tracker().state == GazeTrackerState::CONNECTED;
}

std::string GazeManager::state_string() {
    const auto and_next_try = [this](const char* failure) {
        if (!waiting())
            return std::string(failure);
        // Rounding up after a minimum of 1 ms keeps the count from reaching 0: 2.3 seconds left
        // reads as 3, and a time already past as 1.
        const Duration left = std::max(next_try_.at - next_try_.clock->now(), 1ms);
        const int seconds = std::chrono::ceil<std::chrono::seconds>(left).count();
        return failure + std::string(" ") +
               string_printf(ngettext("Trying again in %d second.", "Trying again in %d seconds.", seconds), seconds);
    };
    switch (state) {
        using enum GazeManagerState;
    case STOPPED: return _("Gaze control is stopped.");
    case STARTING: return _("Starting the eye tracker's server.");
    case CONNECTING: return _("Connecting to the eye tracker's server.");
    // Missing software outranks whatever the tracker's state says.
    case RUNNING: return missing_software_.empty() ? describe(tracker().state) : missing_software_;
    case SERVER_SPAWN_ERROR: return and_next_try(_("The eye tracker's server could not be started."));
    case CONNECTION_ERROR: return and_next_try(_("The eye tracker's server does not answer."));
    }
    return "";
}

bool GazeManager::waiting() const {
    // The clock stays set after the first planned try, so the state must also be one of the two
    // errors.
    return next_try_.clock &&
           (state == GazeManagerState::SERVER_SPAWN_ERROR || state == GazeManagerState::CONNECTION_ERROR);
}

void GazeManager::set_missing_software(std::string text) {
    missing_software_ = std::move(text);
}

void GazeManager::set_screen(const GazeScreen& screen) {
    // The size is what gaze_point() divides by when a family reports pixels.
    tracker().screen_index = screen.index;
    tracker().screen_size = screen.pixels;
}

} // namespace koralu
