/*
 * Collects the music files in a background search and plays them in turn, or plays one file alone.
 * playing_from_list_ decides whether a track's end leads to the next one, and waiting_for_list_
 * lets the search start the music when it delivers. Each playback gets a new id, by which a late
 * end of an earlier one is told apart.
 */
#include "player/music.h"

#include "base/scope.h"

#include <gio/gio.h>

#include <set>

namespace koralu {
namespace {

// These count as audio, but only name other files or addresses.
constexpr std::string_view PLAYLIST_TYPES[] = {"audio/x-mpegurl", "audio/mpegurl",      "audio/x-scpls",
                                               "audio/x-ms-asx",  "audio/x-iriver-pla", "audio/x-amzxml"};

bool is_music(const Path& file) {
    const std::string type = take_string(g_content_type_guess(file.filename().c_str(), nullptr, 0, nullptr));
    std::error_code ignored;
    return type.starts_with("audio") && std::ranges::count(PLAYLIST_TYPES, type) == 0 && is_regular_file(file, ignored);
}

} // namespace

std::vector<Path> find_music(const Path& folder, const std::stop_token& stop) {
    std::vector<Path> found;
    std::set<Path> visited; // Links may lead in a circle.
    const auto visit = [&](const auto& self, const Path& path) -> void {
        std::error_code ignored;
        // Compared in canonical form, so a folder reached again through a link is passed over.
        if (!visited.insert(canonical(path, ignored)).second)
            return;
        for (const Path& entry : list_folder(path)) {
            // A stop ends every level of the recursion, and what was found so far is returned.
            if (stop.stop_requested())
                return;
            if (is_folder(entry))
                self(self, entry);
            else if (is_music(entry))
                found.push_back(entry);
        }
    };
    visit(visit, folder);
    return found;
}

Music::Music(Preferences& preferences) {
    change_volume(preferences.music_volume);
    load_playlist(preferences.music_folder);
    connections_ += preferences.changed.connect([this, &preferences] { load_playlist(preferences.music_folder); });
    connections_ += player_.ended.connect([this](int id) { on_ended(id); });
}

void Music::play(const Path& file) {
    playing_from_list_ = waiting_for_list_ = false;
    player_.play(file, ++playback_id_);
}

void Music::play_playlist() {
    // While the search runs the list is empty, so only the wish is noted here. An empty list
    // leaves present music alone.
    waiting_for_list_ = search_.running();
    if (playlist_.empty())
        return;
    play(playlist_[position_]);
    // Set after play(), which clears it for single files.
    playing_from_list_ = true;
}

void Music::stop() {
    playing_from_list_ = waiting_for_list_ = false;
    player_.stop();
}

void Music::change_volume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    player_.set_volume(volume_);
}

void Music::load_playlist(const Path& folder) {
    // The current track plays on; only the list and the place in it start anew.
    playlist_.clear();
    position_ = 0;
    search_.start([folder](std::stop_token stop) { return find_music(folder, stop); },
                  [this](std::vector<Path> files) {
                      playlist_ = std::move(files);
                      if (waiting_for_list_)
                          play_playlist();
                  });
}

bool Music::step(int tracks) {
    // With 3 tracks and position 2, a step of 1 would reach 3 and is refused, so the position
    // stays on the last track.
    if (position_ + tracks < 0 || position_ + tracks >= std::ssize(playlist_))
        return false;
    position_ += tracks;
    // Otherwise only the position moves, and the next play_playlist() begins there.
    if (playing_from_list_)
        play_playlist();
    return true;
}

void Music::on_ended(int id) {
    // After the last track step() gives false, which ends playing from the list.
    if (id == playback_id_ && playing_from_list_)
        playing_from_list_ = step(1);
}

} // namespace koralu
