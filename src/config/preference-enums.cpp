/*
 * Gives each preference enum a table that pairs its values with text codes and, for some, with
 * labels to show. It also turns some values into numbers, or compares them with an input event.
 * `enum_table` is overloaded on the enum, so generic code can find the table from the type alone.
 * The tables name their enumerators one by one, but `to_int` and the joystick's `matches` depend
 * on the order in which the header declares them.
 */
#include "config/preference-enums.h"

#include "base/i18n.h"

#include <array>

namespace koralu {

// The argument has no name because its value is not read. It only selects the overload, so any
// value of the enum will do.
const EnumTable<PreferencesVoiceSource>& enum_table(PreferencesVoiceSource) {
    using enum PreferencesVoiceSource;
    // Built at the first call and shared from then on, which keeps the returned reference valid
    // after the function ends.
    static const EnumTable<PreferencesVoiceSource> table{BARATINOO, {{BARATINOO, "baratinoo"}, {SAPI, "sapi"}}};
    return table;
}

const EnumTable<PreferencesCommMode>& enum_table(PreferencesCommMode) {
    using enum PreferencesCommMode;
    static const EnumTable<PreferencesCommMode> table{
        PICTS_TEXT, {{PICTS_TEXT, "picts_text"}, {PICTS, "picts"}, {TEXT, "text"}, {DIRECT, "direct"}}};
    return table;
}

const EnumTable<PreferencesAccessMode>& enum_table(PreferencesAccessMode) {
    using enum PreferencesAccessMode;
    // The value ahead of the rows depends neither on their order nor on the default in
    // PreferenceValues: here it is SCANNING, the second row, while `access_mode` starts as DIRECT.
    static const EnumTable<PreferencesAccessMode> table{
        SCANNING, {{DIRECT, "direct"}, {SCANNING, "scanning"}, {NAVIGATION, "navigation"}}};
    return table;
}

const EnumTable<PreferencesDebounce>& enum_table(PreferencesDebounce) {
    using enum PreferencesDebounce;
    // N_ marks a label for translation without translating it. As the table is built only once, a
    // label translated here would stay in the language of the first call.
    static const EnumTable<PreferencesDebounce> table{NO,
                                                      {{NO, "no", N_("No")},
                                                       {SAME_CELL, "same_cell", N_("Yes, within the same cell")},
                                                       {ANY_CELL, "any_cell", N_("Yes, at any cell")}}};
    return table;
}

const EnumTable<PreferencesScanOrder>& enum_table(PreferencesScanOrder) {
    using enum PreferencesScanOrder;
    static const EnumTable<PreferencesScanOrder> table{
        ROWS_COLS, {{CELLS, "cells"}, {ROWS_COLS, "rows_cols"}, {COLS_ROWS, "cols_rows"}}};
    return table;
}

const EnumTable<PreferencesScanCycles>& enum_table(PreferencesScanCycles) {
    using enum PreferencesScanCycles;
    static const EnumTable<PreferencesScanCycles> table{
        ONE, {{ONE, "one", N_("One cycle")}, {TWO, "two", N_("Two cycles")}, {NEVER, "never", N_("Never")}}};
    return table;
}

const EnumTable<PreferencesScanFeedback>& enum_table(PreferencesScanFeedback) {
    using enum PreferencesScanFeedback;
    static const EnumTable<PreferencesScanFeedback> table{
        CELL_TEXT,
        {{NONE, "none", N_("None")}, {CELL_TEXT, "cell_text", N_("Say cell text")}, {SOUND, "sound", N_("Sound")}}};
    return table;
}

const EnumTable<PreferencesMouseButton>& enum_table(PreferencesMouseButton) {
    using enum PreferencesMouseButton;
    static const EnumTable<PreferencesMouseButton> table{
        LEFT,
        {{LEFT, "left", N_("Left button")}, {RIGHT, "right", N_("Right button")}, {ANY, "any", N_("Any button")}}};
    return table;
}

const EnumTable<PreferencesJoyEvent>& enum_table(PreferencesJoyEvent) {
    using enum PreferencesJoyEvent;
    static const EnumTable<PreferencesJoyEvent> table{X_LEFT,
                                                      {{X_LEFT, "x_left", N_("X axis left")},
                                                       {X_RIGHT, "x_right", N_("X axis right")},
                                                       {Y_UP, "y_up", N_("Y axis up")},
                                                       {Y_DOWN, "y_down", N_("Y axis down")},
                                                       {Z_UP, "z_up", N_("Z axis up")},
                                                       {Z_DOWN, "z_down", N_("Z axis down")},
                                                       {BUTTON_1, "button_1", N_("Button 1")},
                                                       {BUTTON_2, "button_2", N_("Button 2")},
                                                       {BUTTON_3, "button_3", N_("Button 3")},
                                                       {BUTTON_4, "button_4", N_("Button 4")},
                                                       {BUTTON_5, "button_5", N_("Button 5")},
                                                       {BUTTON_6, "button_6", N_("Button 6")},
                                                       {BUTTON_7, "button_7", N_("Button 7")},
                                                       {BUTTON_8, "button_8", N_("Button 8")}}};
    return table;
}

const EnumTable<PreferencesUbrixInput>& enum_table(PreferencesUbrixInput) {
    using enum PreferencesUbrixInput;
    static const EnumTable<PreferencesUbrixInput> table{CROSS,
                                                        {{CROSS, "cross"},
                                                         {CIRCLE, "circle"},
                                                         {TRIANGLE, "triangle"},
                                                         {DIAMOND, "diamond"},
                                                         {UP, "up"},
                                                         {DOWN, "down"},
                                                         {RIGHT, "right"},
                                                         {LEFT, "left"}}};
    return table;
}

const EnumTable<PreferencesScreenPos>& enum_table(PreferencesScreenPos) {
    using enum PreferencesScreenPos;
    static const EnumTable<PreferencesScreenPos> table{TOP_LEFT,
                                                       {{TOP_LEFT, "top_left"},
                                                        {TOP_RIGHT, "top_right"},
                                                        {BOTTOM_LEFT, "bottom_left"},
                                                        {BOTTOM_RIGHT, "bottom_right"}}};
    return table;
}

const EnumTable<PreferencesCalibNPoints>& enum_table(PreferencesCalibNPoints) {
    using enum PreferencesCalibNPoints;
    // An enumerator cannot begin with a digit, hence N_9, whose code is plain "9".
    static const EnumTable<PreferencesCalibNPoints> table{N_9, {{N_5, "5"}, {N_9, "9"}, {N_12, "12"}, {N_16, "16"}}};
    return table;
}

const EnumTable<PreferencesEyeTracker>& enum_table(PreferencesEyeTracker) {
    using enum PreferencesEyeTracker;
    // The rows do not follow the enum's order: EYE_TRIBE is declared second and stands last here.
    // A row's position must therefore not be cast to the enum.
    static const EnumTable<PreferencesEyeTracker> table{EYE_TRIBE,
                                                        {{EYE_TECH, "eye_tech", "EyeTech"},
                                                         {INTELLIGAZE, "intelligaze", "IntelliGaze"},
                                                         {IRISBOND, "irisbond", "Irisbond Duo"},
                                                         {IRISBOND_HIRU, "irisbond_hiru", "Irisbond Hiru"},
                                                         {EYE_TRIBE, "eye_tribe", "The Eye Tribe"}}};
    return table;
}

const EnumTable<PreferencesPredictFormat>& enum_table(PreferencesPredictFormat) {
    using enum PreferencesPredictFormat;
    static const EnumTable<PreferencesPredictFormat> table{LOWER_CASE,
                                                           {{LOWER_CASE, "lower_case", N_("lower case")},
                                                            {UPPER_CASE, "upper_case", N_("UPPER CASE")},
                                                            {SENTENCE, "sentence", N_("Sentence mode")}}};
    return table;
}

int to_int(PreferencesScanCycles cycles) {
    // Indexed by the position in the enum, so both orders must agree: ONE is 0 and gives 1, NEVER
    // is 2 and gives -1. `at` throws for a position past the end, as for a new enumerator without
    // an entry here.
    return std::array{1, 2, -1}.at(static_cast<std::size_t>(cycles));
}

int to_int(PreferencesCalibNPoints points) {
    // The same lookup by position: N_12 is 2 and gives 12.
    return std::array{5, 9, 12, 16}.at(static_cast<std::size_t>(points));
}

bool matches(PreferencesMouseButton wanted, unsigned button) {
    using enum PreferencesMouseButton;
    // GDK numbers the left button 1, the middle one 2 and the right one 3. ANY is settled first,
    // so 3 stands for RIGHT alone, and the middle button matches nothing but ANY.
    return wanted == ANY || button == (wanted == LEFT ? 1 : 3);
}

bool matches(PreferencesJoyEvent wanted, const JoystickEvent& event) {
    using enum PreferencesJoyEvent;
    // Turns the sign of an axis value into one of two directions. On the Y axis a negative value
    // matches Y_UP and a positive one Y_DOWN, while zero matches neither.
    const auto leans = [&](PreferencesJoyEvent negative, PreferencesJoyEvent positive) {
        return event.value != 0 && wanted == (event.value < 0 ? negative : positive);
    };
    // `wanted` may belong to another axis or to a button. Then it equals neither direction of the
    // case, and the answer is no.
    switch (event.kind) {
    case JoystickEvent::Kind::AXIS_X: return leans(X_LEFT, X_RIGHT);
    case JoystickEvent::Kind::AXIS_Y: return leans(Y_UP, Y_DOWN);
    case JoystickEvent::Kind::AXIS_Z: return leans(Z_UP, Z_DOWN);
    case JoystickEvent::Kind::BUTTON:
        // Button events count from 0, so BUTTON_3 matches the value 2. This needs the buttons to
        // be declared in sequence and after the axis directions; the first test rules those
        // directions out, as Z_DOWN would otherwise match -1.
        return wanted >= BUTTON_1 && event.value == static_cast<int>(wanted) - static_cast<int>(BUTTON_1);
    }
    // Reached only for a kind that has no case above.
    return false;
}

} // namespace koralu
