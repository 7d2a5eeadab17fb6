// A client of the IntelliGaze server made of the functions of a library that is loaded at run time.
#pragma once

#include "gaze/driver.h"
#include "gaze/intelligaze/client.h"

#include <memory>

namespace koralu {

// The functions that Koralu expects of the library, any of which may be missing. Callbacks come on the library's own
// threads, with the data that they were registered with.
struct IntelliGazeLibrary {
    // Left x, y, z, then right x, y, z.
    using EyeStatusCallback = void (*)(const double status[6], void* data);
    using FixationCallback = void (*)(double x, double y, void* data);
    using CalibrationDoneCallback = void (*)(void* data);

    Driver driver;

    // 0 once connected.
    DriverFunction<int(const char* client_id, const char* host, int port, const char* second_host, int second_port)>
        connect{driver, "connect"};
    DriverFunction<void(EyeStatusCallback, void*)> on_eye_status{driver, "setEyeStatusCallback"};
    DriverFunction<void(FixationCallback, void*)> on_fixation{driver, "setFixationCallback"};
    DriverFunction<void(CalibrationDoneCallback, void*)> on_calibration_done{driver, "setCalibrationDoneCallback"};
    // 2 while gaze data is wanted, 0 once it is not.
    DriverFunction<void(int mode)> set_data_mode{driver, "setDataMode"};
    DriverFunction<void()> end_session{driver, "endSession"};
    DriverFunction<void()> disconnect{driver, "disconnect"};
    DriverFunction<void(int n_points, unsigned background, unsigned target)> start_calibration{driver,
                                                                                               "startCalibration"};
    DriverFunction<void(int x, int y, int width, int height)> show_status_window{driver, "showStatusWindow"};
    DriverFunction<void()> hide_status_window{driver, "hideStatusWindow"};
};

// Null if the library cannot connect, since then it is no client.
std::unique_ptr<IntelliGazeClient> make_intelligaze_client(Driver driver);
std::unique_ptr<IntelliGazeClient> make_intelligaze_client(const Path& library);

} // namespace koralu
