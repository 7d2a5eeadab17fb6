/*
 * Plays generated tones and unplayable files through MediaPlayer and judges the result by the ids
 * it reports as ended and by what a Listener hears. The fixture gathers the ended ids in one
 * vector, so a playback that ends twice or not at all shows up there. The tests wait with
 * run_until for a report or a sound before they check what follows from it.
 */
#include "native/media-duration.h"
#include "native/media-player.h"
#include "native/nmic.h"
#include "support/desktop.h"
#include "support/listener.h"
#include "support/run-tests.h"
#include "support/tone.h"

#include <gmock/gmock.h>

namespace koralu::test {
namespace {

using testing::ElementsAre;

class Media : public testing::Test {
protected:
    Media() {
        player.ended.connect([this](int id) { ended.push_back(id); });
    }
    // An id that has already been reported satisfies this at once, so a test gives each playback
    // it waits for an id of its own.
    bool ends(int id) {
        return run_until([&] { return std::ranges::count(ended, id) > 0; });
    }

    std::vector<int> ended;
    // Declared after the vector and so destroyed before it: an end reported during destruction
    // still finds the vector.
    MediaPlayer player;
};

TEST_F(Media, EveryPlaybackEndsOnce) {
    ASSERT_TRUE(util_set_file_contents(scratch("noise.mp3"), "not a sound"));
    ASSERT_TRUE(util_set_file_contents(scratch("empty.wav"), ""));
    int id = 0;
    for (const Path& file : {tone(200ms), scratch("missing.wav"), scratch("noise.mp3"), scratch("empty.wav"), Path()}) {
        player.play(file, ++id);
        ASSERT_TRUE(ends(id)) << file;
        EXPECT_FALSE(player.is_playing());
    }
    const Listener listener;
    player.play(tone(60s), 6);
    ASSERT_TRUE(listener.wait_for_sound());
    // Replacing a sound that still plays must end the old id, long before its 60 seconds are over,
    // while the new one plays on.
    player.play(tone(50s), 7);
    ASSERT_TRUE(ends(6));
    EXPECT_TRUE(player.is_playing());
    player.stop();
    ASSERT_TRUE(ends(7));
    EXPECT_THAT(ended, ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(Media, AShortSoundIsHeardWholeAndAtItsVolumeFromTheStart) {
    const auto hear = [&](int id, int volume) {
        const Listener listener;
        player.set_volume(volume);
        player.play(tone(100ms), id);
        EXPECT_TRUE(ends(id));
        listener.catch_up();
        EXPECT_GE(listener.sound(), 100ms);
        return listener.peak();
    };
    const double soft = hear(1, 50);
    // A peak of 0.5 at volume 100 asks for 0.25 at volume 50, give or take 0.02.
    EXPECT_NEAR(soft, hear(2, 100) / 2, 0.02);
    EXPECT_NEAR(soft, hear(3, 50), 0.02);
}

TEST_F(Media, PausingSilencesUntilResumed) {
    player.pause();
    EXPECT_FALSE(player.is_paused());
    Listener listener;
    player.play(tone(60s), 1);
    ASSERT_TRUE(listener.wait_for_sound());
    player.pause();
    // Sound already on its way may arrive after the pause, so rounds repeat until one hears
    // nothing.
    EXPECT_TRUE(run_until([&] {
        listener.forget();
        listener.catch_up();
        return listener.sound() == 0ms;
    }));
    player.resume();
    EXPECT_TRUE(listener.wait_for_sound());
    EXPECT_TRUE(ended.empty());
}

TEST_F(Media, OutlivesTheSoundServer) {
    {
        const Listener listener;
        player.play(tone(2s), 1);
        ASSERT_TRUE(listener.wait_for_sound());
        const SoundOutage outage;
        EXPECT_TRUE(ends(1));
        player.play(tone(200ms), 2);
        EXPECT_TRUE(ends(2));
        EXPECT_EQ(NMic().record(), NMic::Result::CANNOT_OPEN);
    }
    const Listener listener;
    player.play(tone(500ms), 3);
    EXPECT_TRUE(listener.wait_for_sound());
    for (const std::string& warning : take_warnings())
        EXPECT_EQ(warning, "audio: Could not open the sound output") << "Only while there was no server.";
}

// The desktop's only source is the monitor of its speaker.
TEST_F(Media, ARecordingPlaysBack) {
    Listener listener;
    NMic microphone;
    ASSERT_EQ(microphone.record(), NMic::Result::OK);
    player.play(tone(600ms), 1);
    ASSERT_TRUE(ends(1));
    listener.forget();
    EXPECT_EQ(microphone.save("/proc/none.wav"), NMic::Result::CANNOT_SAVE);
    ASSERT_EQ(microphone.save(scratch("take.wav")), NMic::Result::OK);
    // A file of 13230 bytes, for instance, should last 13230 / 22050 = 0.6 seconds, within 0.05.
    EXPECT_NEAR(sound_get_duration_of_file(scratch("take.wav")), file_size(scratch("take.wav")) / 22050.0, 0.05);
    player.play(scratch("take.wav"));
    EXPECT_TRUE(listener.wait_for_sound(400ms));
}

} // namespace
} // namespace koralu::test
