/*
 * Drives the prompts for a single key, a line of text and a name with simulated input, and checks
 * that they give a value when confirmed and nothing when cancelled or timed out. Answers are
 * queued before the call that opens the prompt, since that call waits for them.
 */
#include "pickers/capture-key.h"
#include "pickers/text-input.h"
#include "support/widgets.h"

namespace koralu::test {
namespace {

TEST(CaptureKey, GivesTheFirstKeyThatIsNotReserved) {
    // Reserved keys are passed over until another comes: F5 and F11 are skipped and Return is
    // taken. Shift changes the key, a to A, while Ctrl is dropped, so ctrl+b gives b.
    const std::pair<const char*, std::optional<guint>> cases[] = {{"key space", GDK_KEY_space},
                                                                  {"key F5 F11 Return", GDK_KEY_Return},
                                                                  {"key Escape", std::nullopt},
                                                                  {"key shift+a", GDK_KEY_A},
                                                                  {"key ctrl+F5 ctrl+b", GDK_KEY_b}};
    for (const auto& [keys, expected] : cases) {
        DialogAnswers answers{send(keys)};
        EXPECT_EQ(dlg_capture_key(nullptr), expected) << keys;
    }
}

TEST(TextInput, CannotBeConfirmedEmptyAndMasksAPassword) {
    DialogAnswers answers{[](Gtk::Dialog& dialog) {
        xdotool("key Return a space b");
        auto& entry = find<UiEntry>(dialog);
        // The layout holds what is drawn, one star for each of the three characters, while the
        // result below is the real text.
        EXPECT_TRUE(run_until([&] { return entry.get_layout()->get_text() == "***"; }));
        screenshot(dialog, "password");
        xdotool("key Return");
    }};
    EXPECT_EQ(dlg_text_input(nullptr, {.title = "Password", .message = "Enter it", .password = true}), "a b");
}

TEST(TextInput, LetsGoOfSomeoneWhoCannotAnswer) {
    // Nobody answers, so the prompt closes after 50 ms, and its default text is not taken for an
    // answer.
    EXPECT_EQ(dlg_text_input(nullptr, {.title = "Password", .default_text = "typed", .patience = 50ms}), std::nullopt);
}

TEST(TextInput, OffersARefusedNameAgain) {
    const auto objection = [](const std::string& name) {
        return name == "Home" ? std::optional<std::string>("Taken") : std::nullopt;
    };
    // The refusal takes three answers: Home, the box, then the prompt again with Home still in it,
    // where End and 2 make Home2. The last answer cancels the second call.
    DialogAnswers answers{[](Gtk::Dialog& dialog) {
                              find<UiEntry>(dialog).set_text("Home");
                              screenshot(dialog, "name");
                              click(dialog, "OK");
                          },
                          [](Gtk::Dialog& box) {
                              find(box, "Taken");
                              click(box, "OK");
                          },
                          send("key End 2 Return"), press("Cancel")};
    EXPECT_EQ(dlg_ask_name(nullptr, {"New page", "Name"}, objection), "Home2");
    EXPECT_EQ(dlg_ask_name(nullptr, {"New page", "Name", "Food"}, objection), std::nullopt);
}

} // namespace
} // namespace koralu::test
