// What an eye tracker last saw, as the main loop knows it.
#pragma once

#include "base/files.h"
#include "base/mailbox.h"
#include "base/property.h"
#include "draw/canvas.h"
#include "gaze/types.h"

#include <mutex>
#include <optional>

namespace koralu {

enum class GazeTrackerState {
    UNKNOWN,
    CONNECTED,
    NOT_CONNECTED,
    CONNECTED_BAD_FW,
    CONNECTED_NO_USB3,
    CONNECTED_NO_STREAM,
    CAMERA_IN_USE,
    CAMERA_ERROR = 8,
    GENERIC_ERROR,
};

// The public members belong to the main thread. A device's thread keeps a frame of its own and publishes copies. One
// that the main loop has not taken yet is replaced, so frames never queue up.
class GazeTracker {
public:
    // Where the user looks, as fractions of the screen. Nothing while the tracker cannot tell.
    std::optional<Point> gaze_point() const;

    // From any thread.
    void publish(const GazeFrame& sample);
    void publish_image(const unsigned char* grey, Size size);

    // Forgets what was seen and what is on its way. The device's threads must have ended.
    void reset(GazeTrackerState new_state);

    Property<GazeTrackerState> state;
    GazeFrame frame;
    sigc::signal<void()> frame_available;
    Image stream_image; // Null until the camera has given one. It changes with the frames.

    GazeCalibResult calib_result;
    Path calib_folder;
    int screen_index = 0;
    Size screen_size;

private:
    struct GreyImage {
        Size size;
        std::vector<unsigned char> pixels;
    };

    void take_published();
    void show_image(const GreyImage& image);

    std::mutex mutex_; // Guards the three members below.
    std::optional<GazeFrame> next_frame_;
    std::optional<GreyImage> next_image_;
    Mailbox mailbox_;
};

} // namespace koralu
