// One channel of sounds or music: it plays a file at a time.
#pragma once

#include "base/files.h"
#include "native/output-queue.h"

#include <atomic>

namespace koralu {

class SoundServer;

// Used on the main thread, where `ended` arrives too. No call waits, and none raises `ended` before it returns.
class MediaPlayer {
public:
    MediaPlayer();
    ~MediaPlayer();

    // Starts libvlc in the background, which the first playback would otherwise wait for.
    void prepare();

    // Replaces what is playing. Unless `id` is 0, `ended` follows exactly once: when the file is over, cannot be
    // played, is stopped or is replaced.
    void play(const Path& file, int id = 0);
    void stop();
    // These two do nothing unless a file is playing, or paused.
    void pause() { paused_ = busy_; }
    void resume() { paused_ = false; }
    // From 0 to 100, for this playback and those after it.
    void set_volume(int volume) { volume_ = volume; }

    bool is_playing() const { return busy_ && !paused_; }
    bool is_paused() const { return paused_; }

    sigc::signal<void(int id)> ended;

private:
    void run(const Path& file, std::stop_token stop);

    bool busy_ = false;
    unsigned playback_ = 0; // Counts them, so that the end of an old one is not taken for that of the latest.
    std::atomic<bool> paused_ = false;
    std::atomic<int> volume_ = 100;
    std::unique_ptr<SoundServer> server_; // Used on the queue's thread.
    OutputQueue queue_{ended.make_slot()};
};

} // namespace koralu
