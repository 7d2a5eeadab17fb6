/*
 * Switches the player between editing and playing. enter() sets the mode and the window, clears
 * what the old mode left behind, and then does what only the new mode needs. unlock() merely
 * answers whether leaving play mode is allowed, so a caller asks it before enter(), which checks
 * no password.
 */
#include "player/modes.h"

#include "bar/answers.h"
#include "bar/bar.h"
#include "base/i18n.h"
#include "config/preferences.h"
#include "config/settings.h"
#include "language/conjugation/conjugation.h"
#include "player/music.h"
#include "player/page-history.h"
#include "player/player.h"
#include "player/stage.h"
#include "player/voice.h"
#include "player/window-placement.h"
#include "symbols/symbol-libraries.h"
#include "ui/window.h"

namespace koralu {

void Modes::start(bool edit) {
    open_edit_mode_ = edit;
    player_.page_view.progress_hides_page = !edit;
    if (edit)
        player_.symbol_libs.load();
    else
        enter(false);
}

bool Modes::unlock() {
    return unlock({_("Enter password to exit playback")});
}

bool Modes::unlock(const PasswordRequest& request) {
    if (player_.edit_mode() || !player_.settings.has_lock_edit_mode_password())
        return true;
    // An empty answer, from a cancelled prompt or from no connected handler, counts as a refusal.
    const auto attempt = password_wanted.emit(request);
    return attempt && player_.settings.check_lock_edit_mode_password(*attempt);
}

void Modes::enter(bool edit) {
    if (edit == player_.edit_mode())
        return;
    // The mode stays as it is here: quitting is requested in place of showing the editor.
    if (edit && !open_edit_mode_) {
        player_.quit_wanted.emit();
        return;
    }
    player_.access.edit_mode = edit;
    player_.window.bar.set_visible(edit);
    placement_.set_full_screen(!edit);

    history_.clear();
    player_.voice.stop_audio();
    player_.music.stop();
    player_.conjugation.reset();
    player_.answers.clear();
    if (edit)
        enter_editing();
    else
        enter_playing();
    player_.refresh_text_contents();
}

void Modes::enter_editing() {
    player_.bar.clear();
    player_.stage.wake_cells();
    player_.access.gaze.user_pause_gaze = false;
}

void Modes::enter_playing() {
    // Back to the preferences' volumes, so that changes made during earlier playing do not carry
    // over.
    player_.voice.change_volume(player_.preferences.voice_volume);
    player_.music.change_volume(player_.preferences.music_volume);
    player_.page_view.grab_focus();
}

} // namespace koralu
