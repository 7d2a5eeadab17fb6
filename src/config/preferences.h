// The options of the active user, and the file in which each profile keeps them.
#pragma once

#include "config/preference-values.h"

namespace koralu {

// The defaults that depend on what this computer has.
struct MachineDefaults {
    PreferencesVoiceSource voice_source = PreferencesVoiceSource::BARATINOO;
    std::string voice_name;
    std::vector<std::string> symbol_libs; // Every available library.
    Path music_folder;
};

// A copy is a draft: it has the values and none of the listeners. Assigning it back notifies the properties that
// differ.
class Preferences : public PreferenceValues {
public:
    explicit Preferences(MachineDefaults machine = {});
    Preferences(const Preferences& other) : PreferenceValues(other), machine_(other.machine_) {}
    Preferences& operator=(const Preferences& other);

    void set_default_values();
    void set_gaze_calib_default_values();
    // For when voices or libraries were installed. The libraries that are left keep their order; new ones go last.
    void set_machine_defaults(MachineDefaults machine);

    // Whatever the file lacks takes its default, as does everything when there is no file. Emits `changed`.
    void load_from_file(const std::string& user_name);
    [[nodiscard]] bool save_to_file(const std::string& user_name) const;

    // The preferences as a whole were loaded or edited. Whoever edits them emits it.
    mutable sigc::signal<void()> changed;

private:
    PreferenceValues default_values() const;

    MachineDefaults machine_;
};

} // namespace koralu
