/*
 * Measures how long a voice sounds over one word, before, during and after another voice is tried
 * out, to tell which voice spoke. It runs once for each voice source, and both voices of a run
 * share that source's engine object, so a voice left set by the try would show in the user's next
 * speech.
 */
#include "dialogs/options/voice-box.h"
#include "native/nbaratinoo.h"
#include "native/nsapi.h"
#include "player/voice.h"
#include "support/listener.h"
#include "support/main-loop.h"

#include <gtest/gtest.h>

namespace koralu::test {
namespace {

// A Russian word, which a voice of another language spells out, and so takes longer to say.
constexpr char WORD[] = "хорошо";

class VoiceTry : public testing::TestWithParam<PreferencesVoiceSource> {
protected:
    VoiceTry() {
        user.voice_source = GetParam();
        // The system's voice is the server's default, which speaks English.
        user.voice_name = std::string(built_in() ? "Анна - Русский" : "");
        voice.ended.connect([this](int id) { ended = id; });
        sapi.prepare();
        EXPECT_TRUE(run_until([&] { return !sapi.voices().empty(); }, 60s));
    }

    bool built_in() const { return GetParam() == PreferencesVoiceSource::BARATINOO; }
    std::string other_voice() const { return built_in() ? "Pablo - Español (España)" : "Russian - espeak-ng"; }

    // How long the user's voice takes over the word.
    Duration heard_from_the_user() {
        const Listener listener;
        // Both calls use id 1, so without this the second wait would end at once on the first
        // call's result.
        ended = -1;
        voice.speak({{WORD, {}}}, 1);
        EXPECT_TRUE(run_until([&] { return ended == 1; }, 60s));
        listener.catch_up();
        return listener.sound();
    }

    Duration heard_in_a_try(Preferences& draft) {
        VoiceBox box(draft, baratinoo, sapi);
        draft.voice_source = GetParam();
        draft.voice_name = other_voice();
        const Listener listener;
        box.try_out(WORD);
        // Sound must have begun first, or the silence before it would pass for the end.
        EXPECT_TRUE(listener.wait_for_sound(100ms));
        // Until it has been silent for a while.
        EXPECT_TRUE(run_until(
            [&] {
                const Duration before = listener.sound();
                run_for(500ms);
                return listener.sound() == before;
            },
            60s));
        return listener.sound();
    }

    NBaratinoo baratinoo{I18nLang::EN};
    NSapi sapi;
    Preferences user;
    // Declared last, since it is built from the three members above and members are constructed in
    // order.
    Voice voice{user, baratinoo, sapi};
    int ended = -1;
};

INSTANTIATE_TEST_SUITE_P(, VoiceTry, testing::Values(PreferencesVoiceSource::BARATINOO, PreferencesVoiceSource::SAPI),
                         [](const auto& test) {
                             return test.param == PreferencesVoiceSource::SAPI ? "System" : "BuiltIn";
                         });

TEST_P(VoiceTry, TheUsersVoiceSpeaksAgainOnceTheTriedOneIsCancelled) {
    const Duration before = heard_from_the_user();
    Preferences draft = user;
    const Duration tried = heard_in_a_try(draft);
    // Cancel drops the draft.
    const Duration after = heard_from_the_user();

    // The longer must exceed one and a half times the shorter: 600 ms against 1000 ms passes, as
    // 1000 exceeds 900. If the user's voice then takes 650 ms, it is 50 from its old length and
    // 350 from the tried one.
    ASSERT_GT(std::max(before, tried), std::min(before, tried) * 3 / 2) << "the two voices sound alike";
    EXPECT_LT(std::chrono::abs(after - before), std::chrono::abs(after - tried));
}

} // namespace
} // namespace koralu::test
