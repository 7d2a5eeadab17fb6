/*
 * Passes the music commands on to the player's Music, which holds the state of playback, while the
 * commands keep only settings. CmdPlayMusic alone decides between several actions; the others make
 * one call each.
 */
#include "commands/music.h"

#include "commands/sound-row.h"
#include "pickers/settings-dialog.h"
#include "player/music.h"

namespace koralu {

void CmdPlayMusic::act(Player& player, Cell&) const {
    Music& music = player.music;
    // The order matters, since pausing and resuming are tried before starting. With both settings
    // on, a cell pauses playing music, resumes it at the next press, and starts the chosen source
    // when music is neither playing nor paused.
    if (pause && music.is_playing())
        music.pause();
    else if (resume && music.is_paused())
        music.resume();
    else if (from_music_folder)
        music.play_playlist();
    else if (sound())
        music.play(sound()->file());
}

std::string CmdPlayMusic::to_string(Player&, const Cell&) const {
    // The folder wins over a sound that is still stored, just as in act.
    if (from_music_folder)
        return _("Play from music folder");
    return sound() ? describe_playing(*sound()) : _("Play music");
}

bool CmdPlayMusic::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(*this, player, parent, cell);
    CmdPlayMusic& draft = dialog.draft;
    dialog.form.radio(_("From my music folder"), draft.from_music_folder, true).width(400);
    const UiForm song = dialog.form.column();
    song.radio(_("Specific song"), draft.from_music_folder, false);
    // A sound chosen earlier stays in the draft while the folder is selected; only its row is
    // disabled.
    add_sound_row(song, player, draft.sound).sensitive_when(ui_is(draft.from_music_folder, false));
    dialog.form.separator();
    dialog.form.check(_("If music is playing, pause"), draft.pause);
    dialog.form.check(_("If music is paused, resume"), draft.resume);
    return dialog.run();
}

void CmdStopMusic::act(Player& player, Cell&) const {
    player.music.stop();
}

void CmdPauseMusic::act(Player& player, Cell&) const {
    player.music.pause();
}

void CmdResumeMusic::act(Player& player, Cell&) const {
    player.music.resume();
}

void CmdMusicPrev::act(Player& player, Cell&) const {
    player.music.previous_track();
}

void CmdMusicNext::act(Player& player, Cell&) const {
    player.music.next_track();
}

} // namespace koralu
