/*
 * Puts two speech engines, NBaratinoo and NSapi, through the same expectations by way of the
 * SpeechEngine interface. The fixture turns marks and ends into strings in one list, such as "7:0"
 * and "end 7", so a single comparison checks their order, their number and that nothing else was
 * raised. A Listener supplies what was really heard, and scoped outages and signals take the
 * servers away in between. The tests at the end leave the fixture to check the voice of each
 * language and the way from markup back to text.
 */
#include "native/nbaratinoo.h"
#include "native/nsapi.h"
#include "native/utterance.h"
#include "support/desktop.h"
#include "support/listener.h"
#include "support/run-tests.h"

#include <gio/gunixsocketaddress.h>
#include <gmock/gmock.h>

namespace koralu::test {
namespace {

using testing::ElementsAre;

constexpr char LONG_TEXT[] =
    "This sentence goes on for a good while, so that there is time to break in before its end.";

class Speech : public testing::TestWithParam<std::string> {
protected:
    Speech() {
        engine->marked.connect(
            [this](int id, int mark) { news.push_back(std::to_string(id) + ":" + std::to_string(mark)); });
        engine->ended.connect([this](int id) { news.push_back("end " + std::to_string(id)); });
    }

    // Also called while the member engine is initialised, before the constructor's body. It reads
    // nothing but the test's parameter, so no other member has to exist yet.
    bool built_in() const { return GetParam() == "BuiltIn"; }
    void say(const std::string& message, int id, int volume = 100, int rate = 0) {
        engine->speak(engine->format(message, volume, rate, 0), id);
    }
    // Compares whole strings, so waiting for 1 is not satisfied by "end 12". The limit of 90
    // seconds leaves room for long texts, which are spoken in real time.
    bool ends(int id) {
        return run_until([&] { return std::ranges::count(news, "end " + std::to_string(id)) > 0; }, 90s);
    }
    void expect_to_be_heard(int id) {
        const Listener listener;
        say("hello", id);
        EXPECT_TRUE(listener.wait_for_sound(100ms));
        EXPECT_TRUE(ends(id));
    }

    // Has to stay above the engine: members are destroyed in reverse order, so the list outlives
    // an engine that still reports something as it goes.
    std::vector<std::string> news;
    std::unique_ptr<SpeechEngine> engine =
        built_in() ? std::unique_ptr<SpeechEngine>(new NBaratinoo(I18nLang::EN)) : std::make_unique<NSapi>();
};

// The parameter doubles as the test's name, which GoogleTest restricts to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, Speech, testing::Values("BuiltIn", "System"), [](const auto& test) { return test.param; });

TEST_P(Speech, MarksFollowTheWordsAsTheyAreHeard) {
    const Listener listener;
    std::vector<Duration> heard;
    // Notes how much sound had been heard when each mark came. Marks raised in one go at the start
    // would leave the last value near zero and fail the comparison below: of 3 seconds heard, the
    // first mark must come before 1 second and the last after 2.
    engine->marked.connect([&](int, int) { heard.push_back(listener.sound()); });
    std::string message;
    int number = 0;
    for (const char* word : {"I", "señora", "understand.", "You", "a", "1234,", "tomorrow?", "yes"})
        message += engine->mark(number++) + engine->escape(word) + " ";
    say(message, 7);
    ASSERT_TRUE(ends(7));
    listener.catch_up();
    ASSERT_THAT(news, ElementsAre("7:0", "7:1", "7:2", "7:3", "7:4", "7:5", "7:6", "7:7", "end 7"));
    EXPECT_LT(heard.front(), listener.sound() / 3);
    EXPECT_GT(heard.back(), listener.sound() * 2 / 3);
}

TEST_P(Speech, EveryItemEndsOnceAndAnAsideRaisesNothing) {
    say("", 1);
    // Id 0 makes an aside: neither its mark nor its end may show up in the list.
    say(engine->mark(1) + "aside", 0);
    say(" . ", 2);
    // Text that looks like markup must not raise mark 5. The dot on a line of its own would end a
    // message in Speech Dispatcher's protocol, and the last byte is not valid UTF-8.
    say(engine->escape("a < b & \\mark{5}\r\n.\r\n\xff"), 3, 100, 5);
    say(engine->mark(1) + "aside", 0);
    // Nothing may be reported from within speak itself, not even for the empty text.
    EXPECT_TRUE(news.empty());
    ASSERT_TRUE(ends(3));
    // Gives a repeated or stray report time to arrive before the list is compared.
    run_for(1s);
    EXPECT_THAT(news, ElementsAre("end 1", "end 2", "end 3"));
}

TEST_P(Speech, StoppingSilencesAndEndsWhatWaits) {
    Listener listener;
    say(LONG_TEXT, 1);
    say(LONG_TEXT, 2);
    ASSERT_TRUE(listener.wait_for_sound());
    engine->stop();
    ASSERT_TRUE(ends(2));
    // What was heard before the stop is dropped; sound that still trickles in afterwards would be
    // counted.
    listener.forget();
    listener.catch_up();
    EXPECT_EQ(listener.sound(), 0ms);
    expect_to_be_heard(3);
    EXPECT_THAT(news, ElementsAre("end 1", "end 2", "end 3"));
}

TEST_P(Speech, VolumeAndRateAreHeard) {
    const auto hear = [&](int id, int volume, int rate) {
        const Listener listener;
        say("one more time", id, volume, rate);
        EXPECT_TRUE(ends(id));
        listener.catch_up();
        return std::pair(listener.peak(), listener.sound());
    };
    const auto [loud, slow] = hear(1, 100, -5);
    const auto [soft, fast] = hear(2, 30, 5);
    // With a loud peak of 0.5, the soft one has to lie between 0.025 and 0.3.
    EXPECT_THAT(soft / loud, testing::AllOf(testing::Gt(0.05), testing::Lt(0.6)));
    EXPECT_LT(fast, slow * 3 / 4);
    EXPECT_EQ(hear(3, 0, 0).second, 0ms);
}

TEST_P(Speech, OutlivesTheSoundServer) {
    const Listener listener;
    say(LONG_TEXT, 1);
    ASSERT_TRUE(listener.wait_for_sound());
    {
        const SoundOutage outage;
        EXPECT_TRUE(ends(1));
        say("hi", 2);
        EXPECT_TRUE(ends(2));
    }
    expect_to_be_heard(3);
    { const SoundOutage while_silent; }
    expect_to_be_heard(4);
    EXPECT_THAT(news, ElementsAre("end 1", "end 2", "end 3", "end 4"));
    for (const std::string& warning : take_warnings())
        EXPECT_EQ(warning, "audio: Could not open the sound output") << "Only while there was no server.";
}

TEST_P(Speech, OutlivesAServerThatFailsInMidSentence) {
    const Listener listener;
    say(LONG_TEXT, 1, 100, 5);
    ASSERT_TRUE(listener.wait_for_sound());
    if (built_in()) {
        // A stopped server keeps its connections open but answers nothing, so the engine gets no
        // hang-up to go by and still has to end the item.
        const SoundOutage hung(SIGSTOP);
        EXPECT_TRUE(ends(1));
    } else {
        signal_speech_dispatcher(SIGKILL);
        EXPECT_TRUE(ends(1));
    }
    expect_to_be_heard(2);
    EXPECT_THAT(news, ElementsAre("end 1", "end 2"));
}

// Stands in for a server on its way out: it takes one connection, and then drops it unanswered and is gone.
class LeavingServer {
public:
    explicit LeavingServer(const Path& path) {
        // Binding to a path that exists fails, and a killed server leaves its socket file behind.
        remove_path(path);
        const Handle<GSocketAddress, g_object_unref> address(g_unix_socket_address_new(path.c_str()));
        EXPECT_TRUE(g_socket_bind(listener_.get(), address.get(), false, nullptr) &&
                    g_socket_listen(listener_.get(), nullptr));
        // Makes the accept below give up after 30 seconds, so that took_one returns even if nobody
        // connects.
        g_socket_set_timeout(listener_.get(), 30);
        // Started after listening has begun, so a client can connect as soon as the constructor is
        // done.
        thread_ = std::jthread([this] {
            const Handle<GSocket, g_object_unref> taken(g_socket_accept(listener_.get(), nullptr, nullptr));
            took_one_ = taken != nullptr;
            g_socket_close(listener_.get(), nullptr);
        });
    }
    // Joins first, so the answer is final. A second call would throw, as the thread can be joined
    // once.
    bool took_one() {
        thread_.join();
        return took_one_;
    }

private:
    Handle<GSocket, g_object_unref> listener_{
        g_socket_new(G_SOCKET_FAMILY_UNIX, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_DEFAULT, nullptr)};
    std::atomic<bool> took_one_ = false;
    // Last member, hence destroyed and joined first, while the socket and the flag that the thread
    // uses still exist.
    std::jthread thread_;
};

// A fixture of its own, so that its test runs for the "System" engine alone.
class SpeechDispatcher : public Speech {};
INSTANTIATE_TEST_SUITE_P(, SpeechDispatcher, testing::Values("System"), [](const auto& test) { return test.param; });

TEST_P(SpeechDispatcher, SpeaksThroughTheSuccessorOfAServerThatLeavesAsItIsReached) {
    expect_to_be_heard(1);
    signal_speech_dispatcher(SIGKILL);
    LeavingServer leaving(Path(g_get_user_runtime_dir()) / "speech-dispatcher/speechd.sock");
    expect_to_be_heard(2);
    EXPECT_TRUE(leaving.took_one());
    EXPECT_THAT(news, ElementsAre("end 1", "end 2"));
}

TEST_P(Speech, AChosenVoiceIsTheOneThatSpeaks) {
    engine->prepare();
    ASSERT_TRUE(run_until([&] { return !engine->voices().empty(); }));
    EXPECT_LT(engine->voices().size(), 1000u);
    const auto hear_russian = [&](int id, const std::string& voice) {
        engine->set_voice(voice);
        // An unknown name must leave the chosen voice in place.
        engine->set_voice("Nobody");
        EXPECT_EQ(engine->voice(), voice);
        const Listener listener;
        say("хорошо", id);
        EXPECT_TRUE(ends(id));
        listener.catch_up();
        return listener.sound();
    };
    // Another language's voice spells the word out.
    EXPECT_LT(hear_russian(1, built_in() ? "Анна - Русский" : "Russian - espeak-ng") * 3 / 2,
              hear_russian(2, built_in() ? "Pablo - Español (España)" : "Spanish (Spain) - espeak-ng"));
}

TEST(BuiltInVoices, EachLanguageStartsWithAVoiceOfItsOwnThatSpeaks) {
    for (const auto& language : enum_rows<I18nLang>()) {
        NBaratinoo engine(language.value);
        EXPECT_THAT(engine.voice(), testing::HasSubstr(language.label));
        const Listener listener;
        engine.speak("12", 0);
        EXPECT_TRUE(listener.wait_for_sound(50ms)) << language.code;
    }
}

TEST(SpeechMarkup, EscapedTextComesBackAsText) {
    const NBaratinoo built_in(I18nLang::EN);
    const NSapi system;
    const std::pair<const SpeechEngine&, Utterance (*)(std::string_view)> markups[] = {
        {built_in, parse_baratinoo_markup}, {system, parse_sapi_markup}};
    for (const auto& [engine, parse] : markups)
        for (const std::string text : {"a < b & c", "&amp;lt;", R"(\mark{end})", R"(\\mark{1}\)", "</pitch>",
                                       R"(<bookmark mark="3" />)", "año %s {"}) {
            // Formatting an empty text shows what the engine adds by itself, which is then
            // expected in front of the sample.
            const Utterance plain = parse(engine.format("", 40, 0, -10));
            const Utterance read = parse(engine.format(engine.escape(text) + engine.mark(12), 40, 0, -10));
            EXPECT_EQ(read.text, plain.text + text);
            // The mark stands behind the sample, so its position is the length of the text that
            // was read.
            EXPECT_THAT(read.marks, ElementsAre(Utterance::Mark{read.text.size(), 12})) << text;
            EXPECT_EQ(read.volume, 40);
            EXPECT_NEAR(read.pitch, -1, 0.02);
        }
}

} // namespace
} // namespace koralu::test
