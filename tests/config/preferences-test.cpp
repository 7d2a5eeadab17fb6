#include "config/folders.h"
#include "config/preferences.h"

#include <gmock/gmock.h>

namespace koralu::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const MachineDefaults MACHINE{PreferencesVoiceSource::BARATINOO, "Ana", {"A", "B", "C"}, "/music"};

std::string saved(const Preferences& preferences) {
    EXPECT_TRUE(preferences.save_to_file("out"));
    return read_file(profile_filename("out", "preferences")).value_or("");
}

void load(Preferences& preferences, std::string_view text) {
    make_folder(profile_filename("in"));
    ASSERT_TRUE(util_set_file_contents(profile_filename("in", "preferences"), text));
    preferences.load_from_file("in");
}

template <class T> T another(T value) {
    if constexpr (TabledEnum<T>)
        return enum_rows<T>()[enum_rows<T>().back().value == value ? 0 : enum_rows<T>().size() - 1].value;
    else if constexpr (std::same_as<T, bool>)
        return !value;
    else if constexpr (std::is_arithmetic_v<T>)
        return value + 3;
    else if constexpr (std::same_as<T, Color>)
        return Color::from_hex("01020304");
    else if constexpr (std::same_as<T, std::vector<std::string>>)
        return {value.rbegin(), value.rend()};
    else
        return " ñ;\\\n[x]";
}

TEST(Preferences, EveryFieldSurvivesTheFile) {
    Preferences edited(MACHINE);
    Preferences::each_field([&](FieldKey, auto field) { edited.*field = another((edited.*field)()); });
    ASSERT_TRUE(edited.save_to_file("Eva"));
    Preferences loaded(MACHINE);
    loaded.load_from_file("Eva");
    Preferences::each_field(
        [&](FieldKey name, auto field) { EXPECT_TRUE((loaded.*field)() == (edited.*field)()) << name.key; });
}

TEST(Preferences, TheFileKeepsItsForm) {
    const std::string text = saved(Preferences(MACHINE));
    EXPECT_TRUE(text.starts_with("[File]\nformat_version=1\n\n[Communication]\ncomm_mode=picts_text\n"));
    for (const char* lines : {"access_debounce_time=1\n", "mouse_hover_delay=0.5\n", "hover_outline_color=FF8A65FF\n",
                              "keybd_scan_next_key=32\nkeybd_scan_activate_key=65293\n", "libraries=A;B;C;\n"})
        EXPECT_THAT(text, HasSubstr(lines));
}

TEST(Preferences, OddFilesLoadSoundlyAndKeepNothingOfTheUserBefore) {
    const std::pair<const char*, const char*> cases[] = {
        {"not a key file", "scan_outline_color=0D47A1FF\n"},
        {"[Access]", "access_mode=direct\n"},
        {"[Access]\naccess_mode=Direct", "access_mode=scanning\n"},
        {"[AccessScanning]\nscan_cycles=three", "scan_cycles=one\n"},
        {"[AccessGaze]\ngaze_tracker=", "gaze_tracker=eye_tribe\n"},
        {"[Voice]\nvoice_rate=fast\nvoice_pitch=-500", "voice_name=Ana\nvoice_rate=0\nvoice_pitch=-500\n"},
        {"[Appearance]\nnav_outline_color=abcdef", "nav_outline_color=ABCDEFFF\n"},
        {"[Symbols]\nlibraries=C;Z;A;C;", "libraries=C;A;B;\n"},
        {"[Symbols]\nlibraries=", "libraries=A;B;C;\n"},
    };
    for (const auto& [file, expected] : cases) {
        Preferences preferences(MACHINE);
        preferences.scan_outline_color = Color();
        int loads = 0;
        preferences.changed.connect([&] { ++loads; });
        load(preferences, file);
        EXPECT_THAT(saved(preferences), HasSubstr(expected)) << file;
        EXPECT_EQ(loads, 1);
    }
}

TEST(Preferences, FollowWhatIsInstalledLater) {
    Preferences preferences({.voice_name = "", .symbol_libs = {"C", "X", "A"}, .music_folder = ""});
    ASSERT_TRUE(preferences.save_to_file("Eva"));
    preferences.set_machine_defaults(MACHINE);
    EXPECT_THAT(preferences.symbol_libs(), ElementsAre("C", "A", "B"));
    preferences.load_from_file("Eva");
    EXPECT_EQ(preferences.voice_name(), "Ana");
    EXPECT_EQ(preferences.music_folder(), "/music");
}

TEST(Preferences, ADraftTouchesNothingUntilItIsAssignedBack) {
    Preferences live(MACHINE);
    live.gaze_calib_target_size = 9;
    live.gaze_hover_time = 4;
    int news = 0;
    Connections connections;
    Preferences::each_field(
        [&](FieldKey, auto field, auto...) { connections += (live.*field).changed.connect([&] { ++news; }); });
    live.changed.connect([&] { ++news; });

    Preferences draft = live;
    draft.set_gaze_calib_default_values();
    draft.changed.emit();
    EXPECT_EQ(news, 0);
    live = draft;
    EXPECT_EQ(news, 1);
    EXPECT_EQ(live.gaze_calib_target_size(), 5);
    EXPECT_EQ(live.gaze_hover_time(), 4);
}

TEST(Preferences, AFailedSaveIsReported) {
    ASSERT_TRUE(util_set_file_contents(profiles_folder(), "in the way"));
    EXPECT_FALSE(Preferences().save_to_file("Eva"));
}

TEST(PreferenceEnums, AJoystickEventMatchesOneChoiceAtMost) {
    using enum JoystickEvent::Kind;
    const std::pair<JoystickEvent, std::string> cases[] = {
        {{AXIS_X, -1}, "x_left"},  {{AXIS_Y, 900}, "y_down"}, {{AXIS_Z, -5}, "z_up"}, {{AXIS_Y, 0}, ""},
        {{BUTTON, 0}, "button_1"}, {{BUTTON, 7}, "button_8"}, {{BUTTON, 8}, ""},      {{BUTTON, -1}, ""}};
    for (const auto& [event, expected] : cases) {
        std::string matched;
        for (const auto& row : enum_rows<PreferencesJoyEvent>())
            matched += matches(row.value, event) ? row.code : "";
        EXPECT_EQ(matched, expected);
    }
}

} // namespace
} // namespace koralu::test
