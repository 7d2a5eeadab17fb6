/*
 * Loads and saves the installation's options and mends what a load brings in: a clear password is
 * hashed, a malformed chooser GUID is replaced and a recorded installer is dealt with. The file is
 * rewritten only if this changed a stored value. Without a settings file nothing is mended or
 * written, but the language and the autostart entry are still handled.
 */
#include "config/settings.h"

#include "base/paths.h"
#include "base/text.h"
#include "config/folders.h"
#include "config/password.h"
#include "config/start-on-boot.h"

namespace koralu {
namespace {

std::string make_guid() {
    return "{" + string_upper(take_string(g_uuid_string_random())) + "}";
}

// The two tests want different characters, so the text has at least two and size() - 2 cannot wrap
// round. "{}" leaves an empty text, which is no UUID.
bool is_guid(const std::string& text) {
    return text.starts_with('{') && text.ends_with('}') &&
           g_uuid_string_is_valid(text.substr(1, text.size() - 2).c_str());
}

// The name comes from a file that anything may have edited, so only a download of our own is removed.
void remove_installer(const Path& installer) {
    std::error_code error;
    // symlink_status() looks at the entry itself, so a link is not taken for a regular file and
    // stays.
    if (installer.parent_path() == update_download_filename() &&
        std::filesystem::is_regular_file(std::filesystem::symlink_status(installer, error)))
        remove_path(installer);
}

} // namespace

void Settings::load_from_file() {
    if (const auto file = KeyFile::load(settings_filename())) {
        load_fields(*this, *file);
        // Taken from the fields and not from the file, so a mere difference in layout causes no
        // rewrite.
        const std::string as_loaded = to_key_file().to_data();
        tidy_up();
        if (to_key_file().to_data() != as_loaded && !save_to_file())
            g_warning("Could not rewrite the settings");
    }
    i18n_apply_language(language);
    // The program may have been moved since the entry was written.
    if (get_start_on_boot() && !set_start_on_boot(true))
        g_warning("Could not rewrite the autostart entry");
}

bool Settings::save_to_file() const {
    return to_key_file().save(settings_filename(), FileAccess::PRIVATE);
}

bool Settings::check_lock_edit_mode_password(const std::string& attempt) const {
    return is_password_hash(password_) ? verify_password(password_, attempt) : attempt == password_();
}

bool Settings::set_lock_edit_mode_password(const std::string& password) {
    // Both branches become an optional: clearing gives one that holds the empty text, and only
    // failed hashing gives none.
    const auto stored = password.empty() ? password : hash_password(password);
    if (stored)
        password_ = *stored;
    return stored.has_value();
}

KeyFile Settings::to_key_file() const {
    KeyFile file = KeyFile::versioned();
    save_fields(*this, file);
    return file;
}

void Settings::tidy_up() {
    // If hashing fails, the clear value stays in use and the next load tries again.
    if (!is_password_hash(password_) && !set_lock_edit_mode_password(password_))
        g_warning("Could not hash the lock password");
    each_chooser_field([this](FieldKey, auto guid) {
        if (!is_guid(this->*guid))
            this->*guid = make_guid();
    });
    if (!installer_filename().empty()) {
        remove_installer(installer_filename);
        installer_filename = Path();
    }
}

} // namespace koralu
