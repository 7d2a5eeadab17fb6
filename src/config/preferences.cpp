/*
 * Keeps one user's options in step with their file and with what the computer offers. Loading and
 * resetting both begin with default_values(), which lays the machine's values over the built-in
 * ones, and both assign the whole set at once through the base class. Saving writes the fields
 * back, less two that may go on following the machine.
 */
#include "config/preferences.h"

#include "config/folders.h"

namespace koralu {
namespace {

using Names = std::vector<std::string>;

// Every available name once, the preferred ones first.
Names in_preferred_order(Names available, const Names& preferred) {
    // The sort key is the position in `preferred`, and a name that is not there gets the end
    // position, so it sorts last and keeps its place among its like. Available a, b, c with
    // preferred c, x, a gives c, a, b; x is dropped.
    std::ranges::stable_sort(available, {},
                             [&](const std::string& name) { return std::ranges::find(preferred, name); });
    return available;
}

} // namespace

Preferences::Preferences(MachineDefaults machine) : machine_(std::move(machine)) {
    set_default_values();
}

Preferences& Preferences::operator=(const Preferences& other) {
    // The machine's defaults go first, so a listener woken by the assignment below finds both
    // parts in agreement. `changed` is neither copied nor emitted.
    machine_ = other.machine_;
    PreferenceValues::operator=(other);
    return *this;
}

void Preferences::set_default_values() {
    PreferenceValues::operator=(default_values());
}

void Preferences::set_gaze_calib_default_values() {
    const PreferenceValues defaults;
    // Fields are picked by the prefix of their key, so renaming a key can take its field out of
    // this reset.
    each_field([&](FieldKey name, auto field) {
        if (std::string_view(name.key).starts_with("gaze_calib_"))
            this->*field = defaults.*field;
    });
}

void Preferences::set_machine_defaults(MachineDefaults machine) {
    machine_ = std::move(machine);
    // Only the library list is refitted; a voice or music folder already in use stays until the
    // next load or reset.
    symbol_libs = in_preferred_order(machine_.symbol_libs, symbol_libs);
}

void Preferences::load_from_file(const std::string& user_name) {
    // Reading into a copy spares the listeners a detour through the defaults.
    PreferenceValues values = default_values();
    if (const auto file = KeyFile::load(preferences_filename(user_name)))
        load_fields(values, *file);
    values.symbol_libs = in_preferred_order(machine_.symbol_libs, values.symbol_libs);
    PreferenceValues::operator=(values);
    changed.emit();
}

bool Preferences::save_to_file(const std::string& user_name) const {
    KeyFile file = KeyFile::versioned();
    save_fields(*this, file);
    // Left out, these two follow the machine once it has a voice or a music folder.
    if (voice_name().empty())
        file.remove_key("Voice", "voice_name");
    if (music_folder().empty())
        file.remove_key("Multimedia", "music_folder");
    return make_folder(profile_filename(user_name)) && file.save(preferences_filename(user_name));
}

PreferenceValues Preferences::default_values() const {
    PreferenceValues values;
    values.voice_source = machine_.voice_source;
    values.voice_name = machine_.voice_name;
    values.symbol_libs = machine_.symbol_libs;
    values.music_folder = machine_.music_folder;
    return values;
}

} // namespace koralu
