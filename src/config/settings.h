// The options that belong to the installation and not to one user, and their file.
#pragma once

#include "base/fields.h"
#include "base/i18n.h"
#include "base/property.h"

namespace koralu {

// A copy is a draft, without listeners. Start at boot is not stored here: see start-on-boot.h.
class Settings {
public:
    // Once, at start. It also applies the language (see `i18n_apply_language`), points the autostart entry at this
    // program and removes the installer that the last run left.
    void load_from_file();
    [[nodiscard]] bool save_to_file() const;

    // Whether leaving play mode takes a password. The password itself is not kept, so it cannot be shown.
    bool has_lock_edit_mode_password() const { return !password_().empty(); }
    bool check_lock_edit_mode_password(const std::string& attempt) const;
    // The empty text removes the lock. A failure leaves it as it was.
    [[nodiscard]] bool set_lock_edit_mode_password(const std::string& password);

    Property<bool> first_run{true};
    Property<I18nLang> language{i18n_get_system_language()}; // A change shows at the next start.
    Property<bool> launch_board{false};
    Property<Path> launch_board_filename;
    Property<bool> show_welcome_dialog{true};

    Property<bool> use_proxy{false};
    Property<std::string> proxy_address;
    Property<int> proxy_port{8080};

    Property<bool> show_style_dialog{true};
    Property<bool> set_app_settings{false}; // The companion programs are handed the user's preferences.

    Property<bool> updates_available{false};
    Property<std::int64_t> last_update_check; // Both in microseconds since the epoch.
    Property<std::int64_t> last_update_warning;
    Property<Path> installer_filename; // Removed at the next start, if `update_download_filename` named it.

    Property<std::string> account; // An e-mail address.

    // Under these, each kind of file dialog remembers its folder. They are empty until a load finds a settings file.
    Property<std::string> fc_guid_open_board;
    Property<std::string> fc_guid_open_audio;
    Property<std::string> fc_guid_open_audio_folder;
    Property<std::string> fc_guid_open_image;
    Property<std::string> fc_guid_open_url;
    Property<std::string> fc_guid_save_board;
    Property<std::string> fc_guid_import_board;
    Property<std::string> fc_guid_export_pdf;
    Property<std::string> fc_guid_export_notes;

    Property<std::string> intelligaze_client_id{"API-tmepr-zudbo"};

    static void each_field(auto visit) {
        visit({"General", "first_run"}, &Settings::first_run);
        visit({"General", "language"}, &Settings::language);
        visit({"General", "launch_board"}, &Settings::launch_board);
        visit({"General", "launch_board_filename"}, &Settings::launch_board_filename);
        visit({"General", "show_welcome_dialog"}, &Settings::show_welcome_dialog);
        visit({"General", "lock_edit_mode_password"}, &Settings::password_);
        visit({"Connection", "use_proxy"}, &Settings::use_proxy);
        visit({"Connection", "proxy_address"}, &Settings::proxy_address);
        visit({"Connection", "proxy_port"}, &Settings::proxy_port);
        visit({"Styles", "show_style_dialog"}, &Settings::show_style_dialog);
        visit({"Applications", "set_app_settings"}, &Settings::set_app_settings);
        visit({"Updates", "updates_available"}, &Settings::updates_available);
        visit({"Updates", "last_update_check"}, &Settings::last_update_check);
        visit({"Updates", "last_update_warning"}, &Settings::last_update_warning);
        visit({"Updates", "installer_filename"}, &Settings::installer_filename);
        visit({"Licence", "account"}, &Settings::account);
        each_chooser_field(visit);
        visit({"Gaze", "intelligaze_client_id"}, &Settings::intelligaze_client_id);
    }

private:
    static void each_chooser_field(auto visit) {
        visit({"FileChooser", "open_board"}, &Settings::fc_guid_open_board);
        visit({"FileChooser", "open_audio"}, &Settings::fc_guid_open_audio);
        visit({"FileChooser", "open_audio_folder"}, &Settings::fc_guid_open_audio_folder);
        visit({"FileChooser", "open_image"}, &Settings::fc_guid_open_image);
        visit({"FileChooser", "open_url"}, &Settings::fc_guid_open_url);
        visit({"FileChooser", "save_board"}, &Settings::fc_guid_save_board);
        visit({"FileChooser", "import_board"}, &Settings::fc_guid_import_board);
        visit({"FileChooser", "export_pdf"}, &Settings::fc_guid_export_pdf);
        visit({"FileChooser", "export_notes"}, &Settings::fc_guid_export_notes);
    }

    KeyFile to_key_file() const;
    void tidy_up();

    Property<std::string> password_; // A hash, unless a clear value in the file could not be hashed yet.
};

} // namespace koralu
