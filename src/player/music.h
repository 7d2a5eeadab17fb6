// Background music: a single file, or the playlist made of the user's music folder.
#pragma once

#include "base/background-job.h"
#include "base/connections.h"
#include "config/preferences.h"
#include "native/media-player.h"

namespace koralu {

// The audio files in and below the folder, in name order and without playlist files. No file is opened.
std::vector<Path> find_music(const Path& folder, const std::stop_token& stop = {});

// It reads the music folder in the background, at first and whenever the preferences emit `changed`.
class Music {
public:
    explicit Music(Preferences& preferences);

    // Nothing follows it.
    void play(const Path& file);
    // From the current track to the last. If the folder is still being read, it starts when that is done.
    void play_playlist();
    void stop();
    void pause() { player_.pause(); }
    void resume() { player_.resume(); }

    // Neither wraps around. The new track starts only if the music comes from the playlist.
    void next_track() { step(1); }
    void previous_track() { step(-1); }

    bool is_playing() const { return player_.is_playing(); }
    bool is_paused() const { return player_.is_paused(); }

    // Kept within 0 to 100. It starts as the preferences', and is never written back to them.
    int volume() const { return volume_; }
    void change_volume(int volume);

private:
    void load_playlist(const Path& folder);
    bool step(int tracks);
    void on_ended(int id);

    std::vector<Path> playlist_;
    int position_ = 0;
    bool playing_from_list_ = false;
    bool waiting_for_list_ = false;
    int playback_id_ = 0;
    int volume_ = 0;
    MediaPlayer player_;
    BackgroundJob search_;
    Connections connections_;
};

} // namespace koralu
