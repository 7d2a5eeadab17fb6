/*
 * Checks what is spoken and played, from the markup handed to an engine up to sound that can be
 * heard. The fixture's fake engines record what Voice gives them, and an utterance on them ends
 * when the test calls finish(). The later tests make real sound, so they wait with a Listener or
 * run_until() before they check anything.
 */
#include "bar/bar.h"
#include "language/dictionary.h"
#include "native/nbaratinoo.h"
#include "player/music.h"
#include "player/voice.h"
#include "support/fake-speech-engine.h"
#include "support/listener.h"
#include "support/tone.h"

#include <gmock/gmock.h>

namespace koralu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UserVoice : public testing::Test {
protected:
    UserVoice() {
        voice.ended.connect([this](int id) { ended.push_back(id); });
    }

    Preferences preferences;
    FakeSpeechEngine built_in;
    FakeSpeechEngine system;
    // Declared after the preferences and engines it refers to, so it is built after them and
    // destroyed before them.
    Voice voice{preferences, built_in, system};
    std::vector<int> ended;
};

TEST_F(UserVoice, TextIsNeverTakenForMarkup) {
    // The mark 3 goes in front as [3], and a bracket in the text is doubled: "[7] " becomes "[[7]
    // ", which the engine reads as plain text.
    voice.speak({{"[7] ", 3}, {"b", {}}}, 1);
    voice.speak_aside("[8]");
    EXPECT_EQ(built_in.spoken.at(0).markup, "[3][[7] b");
    EXPECT_EQ(built_in.spoken.at(1).markup, "[[8]");
    EXPECT_EQ(built_in.volume, 100);
}

TEST_F(UserVoice, FollowsThePreferencesAndStillEndsWhatTheFormerEngineBegan) {
    voice.speak({{"a", {}}}, 1);
    preferences.voice_name = "Second";
    preferences.voice_source = PreferencesVoiceSource::SAPI;
    preferences.voice_rate = 2;
    preferences.voice_pitch = -3;
    voice.change_volume(-5);
    system.set_voice("First");
    voice.speak({{"b", {}}}, 2);

    EXPECT_EQ(system.spoken.at(0).voice, "Second");
    EXPECT_EQ(std::tie(system.volume, system.rate, system.pitch), std::tuple(0, 2, -3));
    // The first utterance ends only now, after the switch to the other engine, and its id must
    // still be reported.
    built_in.finish();
    system.finish();
    EXPECT_THAT(ended, ElementsAre(1, 2));
}

TEST_F(UserVoice, SpeaksWithTheUsersVoiceOrTheDefaultWhateverWasTriedOnTheEngine) {
    preferences.voice_source = PreferencesVoiceSource::SAPI;
    // An empty name and one that the engine doesn't have both lead to the default voice, and
    // "First", set on the engine before each case, must not be heard.
    const std::pair<const char*, const char*> cases[] = {{"", ""}, {"Gone", ""}, {"Second", "Second"}};
    for (const auto& [name, heard] : cases) {
        preferences.voice_name = name;
        system.set_voice("First");
        voice.speak({{"a", {}}}, 1);
        EXPECT_EQ(system.spoken.back().voice, heard) << name;
    }
}

TEST_F(UserVoice, AScanningBeepDoesNotEndTheBarsSoundButAStopDoes) {
    const Listener listener;
    // The tone lasts a minute, so an end reported during the test comes from the beep or from the
    // stop, and not from the tone running out.
    voice.play(Sound({"id", tone(60s), nullptr}, "", false), 1);
    ASSERT_TRUE(listener.wait_for_sound());
    voice.play_audio(tone(100ms));
    listener.catch_up();
    EXPECT_THAT(ended, IsEmpty());

    voice.stop_audio();
    ASSERT_TRUE(run_until([&] { return !ended.empty(); }));
    EXPECT_THAT(ended, ElementsAre(1));
}

TEST(SpokenMessage, IsHeardToItsEndPastMarkupAndASoundThatCannotBePlayed) {
    Preferences preferences;
    preferences.comm_read_message = false;
    NBaratinoo engine(I18nLang::EN);
    FakeSpeechEngine unused;
    Voice voice(preferences, engine, unused);
    Dictionary dictionary;
    Bar bar(preferences, dictionary, voice);
    std::vector<int> marks;
    voice.marked.connect([&](int, int mark) { marks.push_back(mark); });

    bar.add("a < b", {}, BarTokenType::WORDS);
    bar.add(R"(\mark{9})", {}, BarTokenType::WORDS);
    bar.add("", {}, BarTokenType::AUDIO, Sound({"id", scratch("missing.wav"), nullptr}, "", false));
    bar.add("yes", {}, BarTokenType::WORDS);
    const Listener listener;
    bar.read_all();
    EXPECT_TRUE(listener.wait_for_sound());
    ASSERT_TRUE(run_until([&] { return !bar.speaking(); }));
    // Marks count the tokens from 1. A 9 would mean that the second text was obeyed as markup, the
    // missing sound has no mark, and the 4 shows that reading went on after it.
    EXPECT_THAT(marks, ElementsAre(1, 2, 4));
}

TEST(MusicFolder, IsReadInNameOrderWithoutPlaylistsOrLoops) {
    ASSERT_TRUE(make_folder(scratch("b")));
    for (const char* name : {"c.ogg", "b/z.wav", "b/y.flac", "a.MP3", "all.m3u", "radio.pls", "cover.jpg"})
        ASSERT_TRUE(util_set_file_contents(scratch(name), ""));
    // Following this link would lead back into the same folder and list its files again. The next
    // link has a music file's name but leads nowhere.
    create_directory_symlink(scratch(), scratch("b/loop"));
    create_symlink(scratch("nowhere"), scratch("gone.mp3"));

    EXPECT_THAT(find_music(scratch()),
                ElementsAre(scratch("a.MP3"), scratch("b/y.flac"), scratch("b/z.wav"), scratch("c.ogg")));
    EXPECT_THAT(find_music({}), IsEmpty());
}

// The first track cannot be played, the second lasts longer than the test, and the third is short.
TEST(Playlist, StepsPastABadTrackAndEndsWithTheLast) {
    ASSERT_TRUE(make_folder(scratch("music")));
    ASSERT_TRUE(util_set_file_contents(scratch("music/1.mp3"), "not a sound"));
    rename(tone(100s), scratch("music/2.au"));
    rename(tone(100ms), scratch("music/3.au"));
    Preferences preferences;
    preferences.music_folder = scratch("music");
    Listener listener;
    Music music(preferences);
    const auto falls_silent = [&] {
        const bool stopped = run_until([&] { return !music.is_playing(); });
        listener.forget();
        return stopped && !music.is_playing();
    };

    music.play_playlist();
    ASSERT_TRUE(listener.wait_for_sound(300ms));
    music.pause();
    music.next_track();
    EXPECT_TRUE(music.is_playing());
    EXPECT_TRUE(falls_silent());

    music.previous_track();
    // The second step back reaches the first track, which cannot be played, so nothing is playing.
    music.previous_track();
    EXPECT_FALSE(music.is_playing());
    // A single sound must not carry on with the playlist, whose long second track would keep the
    // music from falling silent.
    music.play(tone(100ms));
    EXPECT_TRUE(falls_silent());
}

} // namespace
} // namespace koralu::test
