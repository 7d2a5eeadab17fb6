// Every option of one user, with its default and its place in the file.
#pragma once

#include "base/number-range.h"
#include "base/paths.h"
#include "base/property.h"
#include "config/preference-enums.h"
#include "draw/color.h"

#include <gdk/gdkkeysyms.h>

namespace koralu {

// What the dialogs offer. A file may hold more, and keeps it; such a value is held to its range where it is used.
namespace preference_range {
// Zero, the default rate, lies in the middle, so a dialog can offer slower as well as faster
// speech.
inline constexpr NumberRange VOICE_RATE{-5, 5};
inline constexpr NumberRange VOICE_PITCH{-10, 10};
inline constexpr NumberRange VOLUME{0, 100, 5, 5};
// Unlike the scan and dwell times, this one may be zero.
inline constexpr NumberRange DEBOUNCE_TIME{0, 5, 0.5};
// Starts above zero, so a dialog cannot offer a scan that steps without any pause.
inline constexpr NumberRange SCAN_TIME{0.5, 30, 0.5};
inline constexpr NumberRange DWELL_DELAY{0, 5, 0.5}; // Before a dwell begins.
inline constexpr NumberRange DWELL_TIME{0.5, 10, 0.5};
inline constexpr NumberRange CALIBRATION_TIME{1, 5};
// Counted in the steps explained at `gaze_calib_target_size`: the largest, 10, is a radius of 3 %
// of the window's width.
inline constexpr NumberRange CALIBRATION_TARGET_SIZE{1, 10};
inline constexpr NumberRange OUTLINE_THICKNESS{1, 30};
} // namespace preference_range

// Times are in seconds, volumes in percent and thicknesses in pixels.
struct PreferenceValues {
    // The initializers are the values of a new object, before anything is read from a file. Each
    // field also needs its line in `each_field`, or visitors pass it by.
    Property<PreferencesCommMode> comm_mode{PreferencesCommMode::PICTS_TEXT};
    Property<bool> comm_read_message{true};     // Each addition is spoken as it is made.
    Property<bool> comm_read_whole_words{true}; // Typed letters wait for the end of their word.
    Property<bool> comm_read_bar_on_activate{false};

    Property<PreferencesVoiceSource> voice_source{PreferencesVoiceSource::BARATINOO};
    Property<std::string> voice_name; // Empty when no engine has a voice.
    Property<int> voice_rate{0};
    Property<int> voice_pitch{0};
    // The top of the VOLUME range, so from its default the voice can only be made softer within
    // that range.
    Property<int> voice_volume{100};

    Property<bool> conjugate_to_cell_grammar{true};
    Property<bool> conjugate_auto_back_to_infinitive{true};

    // Holds one mode at a time. That is why the keys and buttons further down can serve both
    // navigation and scanning without a clash.
    Property<PreferencesAccessMode> access_mode{PreferencesAccessMode::DIRECT};
    // The five switches for input devices are independent of one another and of the mode, so
    // several devices can be enabled together. Gaze and joystick start disabled.
    Property<bool> access_mouse_enabled{true};
    Property<bool> access_gaze_enabled{false};
    Property<bool> access_keyboard_enabled{true};
    Property<bool> access_joystick_enabled{false};
    Property<bool> access_ubrix_enabled{true};
    Property<bool> access_disable_while_speaking{false};
    Property<PreferencesDebounce> access_debounce{PreferencesDebounce::NO};
    // Kept apart from the choice above, so choosing NO and later another value does not lose the
    // time.
    Property<double> access_debounce_time{1.0};

    Property<PreferencesScanOrder> scan_order{PreferencesScanOrder::CELLS};
    // This flag and the next are independent, which gives four combinations of directions.
    Property<bool> scan_left_right{true};
    Property<bool> scan_top_bottom{true};
    Property<bool> scan_sequential{false}; // The scan steps by itself.
    // The seconds spent on each step when the scan steps by itself: at 2.0, passing six cells one
    // by one takes 12 seconds.
    Property<double> scan_sequential_time{2.0};
    Property<bool> scan_sequential_start_auto{true};
    // `to_int` turns this into the number of passes, here 2. The enumerator's own number is 1 and
    // must not be used as the count.
    Property<PreferencesScanCycles> scan_cycles{PreferencesScanCycles::TWO};
    Property<PreferencesScanFeedback> scan_feedback{PreferencesScanFeedback::NONE};
    // Has a value even though the feedback starts as NONE, so there is already a file to play when
    // SOUND is chosen. The path is worked out anew for each object that is constructed.
    Property<Path> scan_feedback_sound_filename{util_resource_filename("sounds/beep1.wav")};

    Property<bool> mouse_activate_on_click{true}; // Otherwise by dwelling.
    Property<double> mouse_hover_delay{0.5};      // The rest before a dwell begins.
    // Comes on top of the delay: with the defaults, a pointer that stays on a cell activates it
    // after 0.5 + 2.0 = 2.5 seconds.
    Property<double> mouse_hover_time{2.0};
    // Differs from the button below so that the two actions can be told apart. If one of them is
    // set to ANY, it also matches the button of the other.
    Property<PreferencesMouseButton> mouse_scan_next_button{PreferencesMouseButton::RIGHT};
    Property<PreferencesMouseButton> mouse_scan_activate_button{PreferencesMouseButton::LEFT};
    Property<bool> drag_exit_playback{true}; // Dragging down from the top leaves play mode.

    // The one family that works with nothing but its own server, which Koralu starts.
    Property<PreferencesEyeTracker> gaze_tracker{PreferencesEyeTracker::EYE_TRIBE};
    // The gaze has its own delay and time, with the same defaults as the mouse, so tuning one
    // device leaves the other as it is.
    Property<double> gaze_hover_delay{0.5};
    Property<double> gaze_hover_time{2.0};
    Property<bool> gaze_show_state_window{true};
    Property<PreferencesScreenPos> gaze_state_window_pos{PreferencesScreenPos::BOTTOM_RIGHT};
    Property<bool> gaze_show_position{false};
    Property<bool> gaze_emulate_mouse{false};

    // Not itself a count: N_9 has the number 1 in its enum, and `to_int` gives the 9.
    Property<PreferencesCalibNPoints> gaze_calib_n_points{PreferencesCalibNPoints::N_9};
    // This time and the next are whole seconds, whereas the hover and scan times can hold
    // fractions.
    Property<int> gaze_calib_sample_time{2};
    Property<int> gaze_calib_trans_time{1};
    Property<Color> gaze_calib_bg_color{Color::rgb(0x455A64)};
    Property<Color> gaze_calib_target_idle_color{Color::rgb(0xFAFAFA)};
    Property<Color> gaze_calib_target_sample_color{Color::rgb(0xFFEB3B)};
    // The default of 5 gives 1.5 %, which in a window 1920 pixels wide is a radius of about 29
    // pixels.
    Property<int> gaze_calib_target_size{5}; // The radius, in steps of 0.3 % of the window's width.
    Property<bool> gaze_calib_use_target_images{false};
    // This path and the next start empty, in keeping with the flag above, which starts as false.
    Property<Path> gaze_calib_target_img_filename_idle;
    Property<Path> gaze_calib_target_img_filename_sample;

    // The keys are GDK key values, which name the symbol that a key produces and not its place on
    // the keyboard.
    Property<unsigned> keybd_nav_up_key{GDK_KEY_Up};
    Property<unsigned> keybd_nav_down_key{GDK_KEY_Down};
    Property<unsigned> keybd_nav_left_key{GDK_KEY_Left};
    Property<unsigned> keybd_nav_right_key{GDK_KEY_Right};
    // Return is the key of the main block. GDK gives Enter on the keypad a value of its own, so
    // that key does not equal this one.
    Property<unsigned> keybd_nav_activate_key{GDK_KEY_Return};
    Property<unsigned> keybd_scan_next_key{GDK_KEY_space};
    Property<unsigned> keybd_scan_activate_key{GDK_KEY_Return};

    Property<std::string> joystick_guid; // Empty for the first joystick found.
    // Y_UP matches a negative value of the Y axis, as `matches` defines it.
    Property<PreferencesJoyEvent> joy_nav_up_event{PreferencesJoyEvent::Y_UP};
    Property<PreferencesJoyEvent> joy_nav_down_event{PreferencesJoyEvent::Y_DOWN};
    Property<PreferencesJoyEvent> joy_nav_left_event{PreferencesJoyEvent::X_LEFT};
    Property<PreferencesJoyEvent> joy_nav_right_event{PreferencesJoyEvent::X_RIGHT};
    Property<PreferencesJoyEvent> joy_nav_activate_event{PreferencesJoyEvent::BUTTON_1};
    // BUTTON_1 steps the scan here but activates in navigation, and activating in a scan falls to
    // BUTTON_2. A change to one default should keep the two events of the same mode distinct.
    Property<PreferencesJoyEvent> joy_scan_next_event{PreferencesJoyEvent::BUTTON_1};
    Property<PreferencesJoyEvent> joy_scan_activate_event{PreferencesJoyEvent::BUTTON_2};

    Property<PreferencesUbrixInput> ubrix_nav_up_input{PreferencesUbrixInput::UP};
    Property<PreferencesUbrixInput> ubrix_nav_down_input{PreferencesUbrixInput::DOWN};
    Property<PreferencesUbrixInput> ubrix_nav_left_input{PreferencesUbrixInput::LEFT};
    Property<PreferencesUbrixInput> ubrix_nav_right_input{PreferencesUbrixInput::RIGHT};
    // CROSS is shared in the same way as BUTTON_1 of the joystick: it activates in navigation and
    // steps in a scan, where CIRCLE activates.
    Property<PreferencesUbrixInput> ubrix_nav_activate_input{PreferencesUbrixInput::CROSS};
    Property<PreferencesUbrixInput> ubrix_scan_next_input{PreferencesUbrixInput::CROSS};
    Property<PreferencesUbrixInput> ubrix_scan_activate_input{PreferencesUbrixInput::CIRCLE};

    // Each state has its own pair of thickness and colour. Scanning and navigation start out alike
    // but are stored separately, so changing one does not alter the other.
    Property<int> hover_outline_thickness{18};
    Property<Color> hover_outline_color{Color::rgb(0xFF8A65)};
    Property<int> scan_outline_thickness{18};
    Property<Color> scan_outline_color{Color::rgb(0x0D47A1)};
    Property<int> nav_outline_thickness{18};
    Property<Color> nav_outline_color{Color::rgb(0x0D47A1)};
    Property<int> activate_outline_thickness{18};
    Property<Color> activate_outline_color{Color::rgb(0xD32F2F)};

    // The order carries meaning, so code that edits the list must not sort it. It starts empty.
    Property<std::vector<std::string>> symbol_libs; // Library names, the favourite first.

    Property<Path> music_folder;
    Property<int> music_volume{50};

    Property<bool> allow_add_to_dictionary{true};
    Property<PreferencesPredictFormat> predicted_text_format{PreferencesPredictFormat::LOWER_CASE};

    // Calls `visit` once per field with its place, a group and a key, and a pointer to member. The
    // place is a braced list, from which a plain `auto` parameter cannot be deduced, so the
    // visitor must name a type for it. Its second parameter has to accept every Property type used
    // above.
    static void each_field(auto visit) {
        using Self = PreferenceValues;
        // The place is written out as text, separate from the member's name. Renaming a member
        // therefore leaves existing files readable, while changing the text makes the stored value
        // go unfound.
        visit({"Communication", "comm_mode"}, &Self::comm_mode);
        visit({"Communication", "comm_read_message"}, &Self::comm_read_message);
        visit({"Communication", "comm_read_whole_words"}, &Self::comm_read_whole_words);
        visit({"Communication", "comm_read_bar_on_activate"}, &Self::comm_read_bar_on_activate);
        visit({"Voice", "voice_source"}, &Self::voice_source);
        visit({"Voice", "voice_name"}, &Self::voice_name);
        visit({"Voice", "voice_rate"}, &Self::voice_rate);
        visit({"Voice", "voice_pitch"}, &Self::voice_pitch);
        visit({"Voice", "voice_volume"}, &Self::voice_volume);
        visit({"Conjugation", "conjugate_to_cell_grammar"}, &Self::conjugate_to_cell_grammar);
        visit({"Conjugation", "conjugate_auto_back_to_infinitive"}, &Self::conjugate_auto_back_to_infinitive);
        visit({"Access", "access_mode"}, &Self::access_mode);
        visit({"Access", "access_mouse_enabled"}, &Self::access_mouse_enabled);
        visit({"Access", "access_gaze_enabled"}, &Self::access_gaze_enabled);
        visit({"Access", "access_keyboard_enabled"}, &Self::access_keyboard_enabled);
        visit({"Access", "access_joystick_enabled"}, &Self::access_joystick_enabled);
        visit({"Access", "access_ubrix_enabled"}, &Self::access_ubrix_enabled);
        visit({"Access", "access_disable_while_speaking"}, &Self::access_disable_while_speaking);
        visit({"Access", "access_debounce"}, &Self::access_debounce);
        visit({"Access", "access_debounce_time"}, &Self::access_debounce_time);
        visit({"AccessScanning", "scan_order"}, &Self::scan_order);
        visit({"AccessScanning", "scan_left_right"}, &Self::scan_left_right);
        visit({"AccessScanning", "scan_top_bottom"}, &Self::scan_top_bottom);
        visit({"AccessScanning", "scan_sequential"}, &Self::scan_sequential);
        visit({"AccessScanning", "scan_sequential_time"}, &Self::scan_sequential_time);
        visit({"AccessScanning", "scan_sequential_start_auto"}, &Self::scan_sequential_start_auto);
        visit({"AccessScanning", "scan_cycles"}, &Self::scan_cycles);
        visit({"AccessScanning", "scan_feedback"}, &Self::scan_feedback);
        visit({"AccessScanning", "scan_feedback_sound_filename"}, &Self::scan_feedback_sound_filename);
        visit({"AccessMouse", "mouse_activate_on_click"}, &Self::mouse_activate_on_click);
        visit({"AccessMouse", "mouse_hover_delay"}, &Self::mouse_hover_delay);
        visit({"AccessMouse", "mouse_hover_time"}, &Self::mouse_hover_time);
        visit({"AccessMouse", "mouse_scan_next_button"}, &Self::mouse_scan_next_button);
        visit({"AccessMouse", "mouse_scan_activate_button"}, &Self::mouse_scan_activate_button);
        // Belongs to the mouse group although its name lacks the prefix of its neighbours, so the
        // group cannot be derived from the name.
        visit({"AccessMouse", "drag_exit_playback"}, &Self::drag_exit_playback);
        visit({"AccessGaze", "gaze_tracker"}, &Self::gaze_tracker);
        visit({"AccessGaze", "gaze_hover_delay"}, &Self::gaze_hover_delay);
        visit({"AccessGaze", "gaze_hover_time"}, &Self::gaze_hover_time);
        visit({"AccessGaze", "gaze_show_state_window"}, &Self::gaze_show_state_window);
        visit({"AccessGaze", "gaze_state_window_pos"}, &Self::gaze_state_window_pos);
        visit({"AccessGaze", "gaze_show_position"}, &Self::gaze_show_position);
        visit({"AccessGaze", "gaze_emulate_mouse"}, &Self::gaze_emulate_mouse);
        // The calibration's options share the group of the other gaze options, so their keys must
        // stay distinct from those as well.
        visit({"AccessGaze", "gaze_calib_n_points"}, &Self::gaze_calib_n_points);
        visit({"AccessGaze", "gaze_calib_sample_time"}, &Self::gaze_calib_sample_time);
        visit({"AccessGaze", "gaze_calib_trans_time"}, &Self::gaze_calib_trans_time);
        visit({"AccessGaze", "gaze_calib_bg_color"}, &Self::gaze_calib_bg_color);
        visit({"AccessGaze", "gaze_calib_target_idle_color"}, &Self::gaze_calib_target_idle_color);
        visit({"AccessGaze", "gaze_calib_target_sample_color"}, &Self::gaze_calib_target_sample_color);
        visit({"AccessGaze", "gaze_calib_target_size"}, &Self::gaze_calib_target_size);
        visit({"AccessGaze", "gaze_calib_use_target_images"}, &Self::gaze_calib_use_target_images);
        visit({"AccessGaze", "gaze_calib_target_img_filename_idle"}, &Self::gaze_calib_target_img_filename_idle);
        visit({"AccessGaze", "gaze_calib_target_img_filename_sample"}, &Self::gaze_calib_target_img_filename_sample);
        visit({"AccessKeybd", "keybd_nav_up_key"}, &Self::keybd_nav_up_key);
        visit({"AccessKeybd", "keybd_nav_down_key"}, &Self::keybd_nav_down_key);
        visit({"AccessKeybd", "keybd_nav_left_key"}, &Self::keybd_nav_left_key);
        visit({"AccessKeybd", "keybd_nav_right_key"}, &Self::keybd_nav_right_key);
        visit({"AccessKeybd", "keybd_nav_activate_key"}, &Self::keybd_nav_activate_key);
        visit({"AccessKeybd", "keybd_scan_next_key"}, &Self::keybd_scan_next_key);
        visit({"AccessKeybd", "keybd_scan_activate_key"}, &Self::keybd_scan_activate_key);
        visit({"AccessJoy", "joystick_guid"}, &Self::joystick_guid);
        visit({"AccessJoy", "joy_nav_up_event"}, &Self::joy_nav_up_event);
        visit({"AccessJoy", "joy_nav_down_event"}, &Self::joy_nav_down_event);
        visit({"AccessJoy", "joy_nav_left_event"}, &Self::joy_nav_left_event);
        visit({"AccessJoy", "joy_nav_right_event"}, &Self::joy_nav_right_event);
        visit({"AccessJoy", "joy_nav_activate_event"}, &Self::joy_nav_activate_event);
        visit({"AccessJoy", "joy_scan_next_event"}, &Self::joy_scan_next_event);
        visit({"AccessJoy", "joy_scan_activate_event"}, &Self::joy_scan_activate_event);
        visit({"AccessUbrix", "ubrix_nav_up_input"}, &Self::ubrix_nav_up_input);
        visit({"AccessUbrix", "ubrix_nav_down_input"}, &Self::ubrix_nav_down_input);
        visit({"AccessUbrix", "ubrix_nav_left_input"}, &Self::ubrix_nav_left_input);
        visit({"AccessUbrix", "ubrix_nav_right_input"}, &Self::ubrix_nav_right_input);
        visit({"AccessUbrix", "ubrix_nav_activate_input"}, &Self::ubrix_nav_activate_input);
        visit({"AccessUbrix", "ubrix_scan_next_input"}, &Self::ubrix_scan_next_input);
        visit({"AccessUbrix", "ubrix_scan_activate_input"}, &Self::ubrix_scan_activate_input);
        // The outlines of all four states share this group, and the prefix in the key keeps them
        // apart.
        visit({"Appearance", "hover_outline_thickness"}, &Self::hover_outline_thickness);
        visit({"Appearance", "hover_outline_color"}, &Self::hover_outline_color);
        visit({"Appearance", "scan_outline_thickness"}, &Self::scan_outline_thickness);
        visit({"Appearance", "scan_outline_color"}, &Self::scan_outline_color);
        visit({"Appearance", "nav_outline_thickness"}, &Self::nav_outline_thickness);
        visit({"Appearance", "nav_outline_color"}, &Self::nav_outline_color);
        visit({"Appearance", "activate_outline_thickness"}, &Self::activate_outline_thickness);
        visit({"Appearance", "activate_outline_color"}, &Self::activate_outline_color);
        // The one key that differs from its member's name: the file says `libraries`, the code
        // `symbol_libs`.
        visit({"Symbols", "libraries"}, &Self::symbol_libs);
        visit({"Multimedia", "music_folder"}, &Self::music_folder);
        visit({"Multimedia", "music_volume"}, &Self::music_volume);
        visit({"Dictionary", "allow_add_to_dictionary"}, &Self::allow_add_to_dictionary);
        // Stored under Dictionary, next to the option for adding words, though its key mentions
        // neither.
        visit({"Dictionary", "predicted_text_format"}, &Self::predicted_text_format);
    }
};

} // namespace koralu
