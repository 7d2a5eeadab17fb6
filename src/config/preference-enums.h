// The choices that preferences store. Each table's rows stand in the order in which a dialog offers them.
#pragma once

#include "base/enum-table.h"
#include "native/joystick-event.h"

namespace koralu {

// The built-in voices, or those of the system.
enum class PreferencesVoiceSource { BARATINOO, SAPI };
const EnumTable<PreferencesVoiceSource>& enum_table(PreferencesVoiceSource);

// What the message bar shows. DIRECT speaks each addition at once and then empties the bar.
enum class PreferencesCommMode { PICTS_TEXT, PICTS, TEXT, DIRECT };
const EnumTable<PreferencesCommMode>& enum_table(PreferencesCommMode);

enum class PreferencesAccessMode { DIRECT, SCANNING, NAVIGATION };
const EnumTable<PreferencesAccessMode>& enum_table(PreferencesAccessMode);

enum class PreferencesDebounce { NO, SAME_CELL, ANY_CELL };
const EnumTable<PreferencesDebounce>& enum_table(PreferencesDebounce);

enum class PreferencesScanOrder { CELLS, ROWS_COLS, COLS_ROWS };
const EnumTable<PreferencesScanOrder>& enum_table(PreferencesScanOrder);

enum class PreferencesScanCycles { ONE, TWO, NEVER };
const EnumTable<PreferencesScanCycles>& enum_table(PreferencesScanCycles);
// The number of full passes, or -1 for no limit.
int to_int(PreferencesScanCycles cycles);

enum class PreferencesScanFeedback { NONE, CELL_TEXT, SOUND };
const EnumTable<PreferencesScanFeedback>& enum_table(PreferencesScanFeedback);

enum class PreferencesMouseButton { LEFT, RIGHT, ANY };
const EnumTable<PreferencesMouseButton>& enum_table(PreferencesMouseButton);
// `button` is numbered as GDK does.
bool matches(PreferencesMouseButton wanted, unsigned button);

enum class PreferencesJoyEvent {
    X_LEFT,
    X_RIGHT,
    Y_UP,
    Y_DOWN,
    Z_UP,
    Z_DOWN,
    BUTTON_1,
    BUTTON_2,
    BUTTON_3,
    BUTTON_4,
    BUTTON_5,
    BUTTON_6,
    BUTTON_7,
    BUTTON_8
};
const EnumTable<PreferencesJoyEvent>& enum_table(PreferencesJoyEvent);
bool matches(PreferencesJoyEvent wanted, const JoystickEvent& event);

// A code also names the icon of its input, in icons/ubrix.
enum class PreferencesUbrixInput { CROSS, CIRCLE, TRIANGLE, DIAMOND, UP, DOWN, RIGHT, LEFT };
const EnumTable<PreferencesUbrixInput>& enum_table(PreferencesUbrixInput);

enum class PreferencesScreenPos { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };
const EnumTable<PreferencesScreenPos>& enum_table(PreferencesScreenPos);

enum class PreferencesCalibNPoints { N_5, N_9, N_12, N_16 };
const EnumTable<PreferencesCalibNPoints>& enum_table(PreferencesCalibNPoints);
int to_int(PreferencesCalibNPoints points);

// The labels are product names, and are shown untranslated.
enum class PreferencesEyeTracker { EYE_TECH, EYE_TRIBE, INTELLIGAZE, IRISBOND, IRISBOND_HIRU };
const EnumTable<PreferencesEyeTracker>& enum_table(PreferencesEyeTracker);

enum class PreferencesPredictFormat { LOWER_CASE, UPPER_CASE, SENTENCE };
const EnumTable<PreferencesPredictFormat>& enum_table(PreferencesPredictFormat);

} // namespace koralu
