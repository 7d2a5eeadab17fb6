/*
 * Fills the page for the music folder and the volume, both bound straight to the draft, so a
 * choice made here reaches the player only when the draft is kept.
 */
#include "config/settings.h"
#include "dialogs/options/controls.h"
#include "dialogs/options/preference-pages.h"
#include "player/player.h"
#include "ui/file-chooser.h"

namespace koralu {

void fill_multimedia_page(const UiForm& page, Preferences& draft, const Player& player) {
    // An empty path shows the prompt instead. A folder's name need not be valid UTF-8, so it is
    // made valid before it is shortened for the button.
    const auto describe = [](const Path& folder) {
        return folder.empty() ? _("Select folder") : util_ellipsize_string(string_make_valid(folder.string()), 35);
    };
    // This runs long after the function has returned, so it holds its own copy of `page`. The
    // player is held by reference and must outlive the page.
    const auto choose = [page, &player] {
        return nwin_file_chooser(ui_window_of(*page), {.title = _("Select folder"),
                                                       .type = NWinFileChooserType::FOLDER,
                                                       .purpose = player.settings.fc_guid_open_audio_folder,
                                                       .initial_folder = util_resource_filename("sounds")});
    };

    const UiForm music = page.section(_("Music"), 20);
    add_path_button(music.row(_("Music folder"), 60).margins({.right = 40}), draft.music_folder, describe, choose);
    music.row(_("Volume"), 60).scale(draft.music_volume, preference_range::VOLUME);
}

} // namespace koralu
