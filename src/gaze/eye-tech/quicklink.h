// The functions and records that Koralu expects of an EyeTech library.
#pragma once

#include "gaze/driver.h"

#include <glib.h>

namespace koralu {

// Each function gives 0 for success. Devices, settings and calibrations are known by number, and 0 is none.
struct QuickLink {
    struct Eye {
        bool found;
        float pupil_diameter;
        float pupil_x, pupil_y; // In pixels of the image.
    };

    struct Frame {
        const unsigned char* pixels; // Grey, row after row. They last until the next frame is read.
        int width, height;
        Eye left, right;
        bool gaze_valid;
        float gaze_x, gaze_y; // In percent of the screen, as are targets and scores.
        float distance;
    };

    struct Target {
        int id;
        float x, y;
    };

    struct Score {
        float x, y; // How far the gaze was off.
        float score;
    };

    enum TargetStatus { SAMPLED, SAMPLING }; // Any other status is a failure.

    Driver driver;

    DriverFunction<int(int source, int* settings)> create_settings{driver, "QLSettings_Create"};
    DriverFunction<int(int settings, const char* name, float value)> set_value{driver, "QLSettings_SetValueFloat"};
    DriverFunction<int(int settings)> import_settings{driver, "QLAPI_ImportSettings"};

    DriverFunction<int(int* count, int* devices)> enumerate{driver, "QLDevice_Enumerate"};
    DriverFunction<int(int device, int settings)> import_device_settings{driver, "QLDevice_ImportSettings"};
    DriverFunction<int(int device)> start{driver, "QLDevice_Start"};
    DriverFunction<int()> stop_all{driver, "QLDevice_Stop_All"};
    DriverFunction<int(int device, int timeout_ms, Frame* frame)> get_frame{driver, "QLDevice_GetFrame"};
    DriverFunction<int(int device, int calibration)> apply_calibration{driver, "QLDevice_ApplyCalibration"};

    DriverFunction<int(int source, int* calibration)> create_calibration{driver, "QLCalibration_Create"};
    DriverFunction<int(int device, int calibration, int type)> initialize{driver, "QLCalibration_Initialize"};
    DriverFunction<int(int calibration, int* count, Target* targets)> get_targets{driver, "QLCalibration_GetTargets"};
    DriverFunction<int(int calibration, int target, int ms, bool block)> calibrate{driver, "QLCalibration_Calibrate"};
    DriverFunction<int(int calibration, int target, int* status)> get_status{driver, "QLCalibration_GetStatus"};
    DriverFunction<int(int calibration, int target, int eye, Score*)> get_scoring{driver, "QLCalibration_GetScoring"};
    DriverFunction<int(int calibration)> finalize{driver, "QLCalibration_Finalize"};
    DriverFunction<int(int calibration)> cancel{driver, "QLCalibration_Cancel"};
    DriverFunction<int(const char* path, int* calibration)> load{driver, "QLCalibration_Load"};
    DriverFunction<int(const char* path, int calibration)> save{driver, "QLCalibration_Save"};
};

// Calls one of these functions, and logs its error code.
bool succeeds(const auto& function, auto... arguments) {
    const int code = function(arguments...);
    if (code != 0)
        g_message("Error: %s %d", function.name, code);
    return code == 0;
}

} // namespace koralu
