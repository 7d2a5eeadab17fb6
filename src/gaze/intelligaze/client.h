// What Koralu expects of a client of the IntelliGaze server.
#pragma once

#include "draw/geometry.h"

#include <functional>
#include <string>

namespace koralu {

class IntelliGazeClient {
public:
    struct Eye {
        double x = -1, y = -1; // The pupil, as fractions of the camera image. A negative x: the eye is not seen.
        double z = -1;         // Its distance, unless negative.
    };

    // These are called on the client's own threads.
    struct Listener {
        std::function<void(Eye left, Eye right)> eye_status;
        std::function<void(Point pixels)> fixation;
        std::function<void()> calibration_done;
    };

    virtual ~IntelliGazeClient() = default;

    virtual bool server_running() = 0;
    // One try, which may take a while and is made on a worker thread.
    virtual bool connect(const std::string& client_id, const std::string& host, int first_port, int second_port) = 0;
    virtual void start_data(Listener listener) = 0;
    // Ends the data and the connection, if there are any. The listener is not called once this has returned.
    virtual void disconnect() = 0;

    // The colours are 0xRRGGBB.
    virtual void start_calibration(int n_points, unsigned background, unsigned target) = 0;
    virtual void show_status_window(Rect place) = 0;
    virtual void hide_status_window() = 0;
};

} // namespace koralu
