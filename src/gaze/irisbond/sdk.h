// The functions and callbacks that Koralu expects of an Irisbond library, any of which may be missing.
#pragma once

#include "gaze/driver.h"

#include <cstdint>

namespace koralu {

// The callbacks come on the library's own threads.
struct IrisbondSdk {
    // The gaze is in the units of `width` and `height`, and the pupils are fractions of the camera image.
    using DataCallback = void (*)(std::int64_t time, float x, float y, float, float, int width, int height,
                                  bool left_detected, bool right_detected, int image_width, int, float left_x,
                                  float left_y, float left_size, float right_x, float right_y, float right_size,
                                  float distance);
    using ImageCallback = void (*)(const unsigned char* grey, int height, int width, int, std::int64_t);
    using ResultsCallback = void (*)(double, double, double, double, double, double, bool);
    using PlainCallback = void (*)();

    enum StartResult { STARTED = 0, CAMERA_IN_USE = 2, CAMERA_ERROR = 3, DEVICE_ERROR = 4 };

    Driver driver;

    DriverFunction<int()> start{driver, "start"};
    DriverFunction<void()> stop{driver, "stop"};
    DriverFunction<void(bool)> stream_images{driver, "image_streaming"};

    DriverFunction<void(DataCallback)> on_data{driver, "setDataCallback"};
    DriverFunction<void(ImageCallback)> on_image{driver, "setImageCallback"};
    DriverFunction<void(PlainCallback)> on_button{driver, "setButtonPressedCallback"};
    DriverFunction<void(ResultsCallback)> on_results{driver, "setCalibrationResultsCallback"};
    DriverFunction<void(PlainCallback)> on_cancelled{driver, "setCalibrationCancelledCallback"};

    DriverFunction<void(double trans_seconds, double sample_seconds)> set_times{driver, "setCalibrationParameters"};
    DriverFunction<void(bool)> show_calibration{driver, "showCalibrationGUI"};
    DriverFunction<void(bool)> show_point_errors{driver, "showCalibrationPointErrorGUI"};
    DriverFunction<void(bool)> show_results{driver, "showCalibrationResultsGUI"};
    DriverFunction<void(int n_points)> start_calibration{driver, "startCalibration"};
    DriverFunction<void(bool)> wait_for_calibration{driver, "waitForCalibrationToEnd"};
    DriverFunction<void()> cancel_calibration{driver, "cancelCalibration"};
};

} // namespace koralu
