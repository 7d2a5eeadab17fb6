/*
 * Runs the update dialog against a web service whose replies each test arranges, and checks the
 * texts, row states and installer runs that follow, then does the same for the slideshow's timing
 * and translated texts. Replies and answers have to be set up before the dialog is run, since the
 * run returns only when the dialog has closed; a step may still change a reply while the dialog is
 * open. The slides are moved by a manual clock, so their minutes pass at once.
 */
#include "dialogs/update/slideshow.h"
#include "dialogs/update/update-dialog.h"
#include "support/test-player.h"
#include "support/web-service.h"
#include "support/widgets.h"
#include "update/update.h"

#include <gmock/gmock.h>

#include <regex>

namespace koralu::test {
namespace {

constexpr char SURE[] = "Some components have not been installed yet. Are you sure you want to cancel?";

struct UpdateDialog : testing::Test, TestPlayer {
    UpdateDialog() {
        // Quitting is only noted here, so a test can check whether the dialog asked for it.
        player.quit_wanted.connect([this] { has_quit = true; });
    }

    void run(DlgUpdateMode mode = DlgUpdateMode::CHECK_NOW) { dlg_update_run(player, player.window, mode); }

    static void await(Gtk::Dialog& dialog, const std::string& text) {
        // A text that never appears fails the test but does not leave the step, so the click or
        // key that closes the dialog is still sent.
        EXPECT_TRUE(run_until([&] { return try_find(dialog, text); })) << text;
    }
    // Row 0 is the program itself; the plug-ins follow in the order in which the test offered
    // them.
    static std::string status(Gtk::Dialog& dialog, int row) { return find<UiTreeView>(dialog).rows().at(row).sec_text; }
    static void install(Gtk::Dialog& dialog) {
        await(dialog, "Updates available");
        click(dialog, "Install");
    }

    WebService web;
    bool has_quit = false;
};

TEST_F(UpdateDialog, ShowsWhatBecameOfEachPlugIn) {
    web.offer_plugin("Tampered");
    // Has to follow the offer, since it replaces the installer that was announced. What arrives
    // then differs from the announcement, and the row ends as "Could not download".
    web.serve("Tampered", web.installer("Tampered", "true"));
    web.offer_plugin("Failing", "#!/bin/sh\nexit 1");
    // This installer waits for a file that the step creates later, which holds the dialog in the
    // installing state for as long as the step needs.
    web.offer_plugin("Voices", "#!/bin/sh\nuntil [ -e " + scratch("go").string() + " ]; do sleep 0.05; done");
    DialogAnswers answers{[&](Gtk::Dialog& dialog) {
        await(dialog, "Updates available");
        EXPECT_EQ(status(dialog, 0), "Updated to version 1.9.2");
        EXPECT_EQ(status(dialog, 3), "Available version 1.10");
        screenshot(dialog, "update-offered");
        click(dialog, "Install");

        await(dialog, "Installing Voices 1.10...");
        // Must not close the dialog: the lines below go on working with it until it offers "Ok".
        xdotool("key Escape");
        screenshot(dialog, "update-installing");
        EXPECT_TRUE(util_set_file_contents(scratch("go"), ""));
        await(dialog, "Ok");
        EXPECT_EQ(status(dialog, 1), "Could not download");
        EXPECT_EQ(status(dialog, 2), "Could not install");
        EXPECT_EQ(status(dialog, 3), "Updated to version 1.10");
        screenshot(dialog, "update-finished");
        click(dialog, "Ok");
    }};
    run();
    // Plug-ins alone are no reason to end the program.
    EXPECT_FALSE(has_quit);
}

TEST_F(UpdateDialog, OutlastsEscapeWhileCheckingAndCanBeClosedAfterAnError) {
    // Shortens the wait for a server that accepts the request and then stays silent.
    player.update.patience = 2s;
    web.serve("update_version.xml", "", "stall");
    DialogAnswers answers{[&](Gtk::Dialog& dialog) {
        // Ignored while the check is under way; the same key at the end of the step, with the
        // check done, closes the dialog.
        xdotool("key Escape");
        screenshot(dialog, "update-checking");
        await(dialog, "Could not connect to the server");
        screenshot(dialog, "update-error");
        // The new reply has to be in place before "Check now" sends the request again.
        web.serve("update_version.xml", "<result>up-to-date</result>");
        click(dialog, "Check now");
        await(dialog, "All the components are up to date");
        screenshot(dialog, "update-up-to-date");
        xdotool("key Escape");
    }};
    run();
}

TEST_F(UpdateDialog, SaysWhatWentWrong) {
    player.update.patience = 1s;
    // In each row: the body, the manner of the reply, the message expected and the name of the
    // picture.
    const std::tuple<const char*, const char*, const char*, const char*> failures[] = {
        {"<result>up-to-date</result>", "500", "The server answered with an error", "server-error"},
        {"", "stall", "Could not connect to the server", "unreachable"},
        {"\x89PNG garbage", "200", "The server's answer was not understood", "not-understood"},
        {"<result>up-to-date</result>", "no host", "No update service is configured", "no-service"},
    };
    for (const auto& [body, how, message, picture] : failures) {
        // Not a manner of replying but a mark for this loop: it empties the configured host.
        // Nothing restores the host afterwards, so this case has to stay last.
        if (how == std::string("no host"))
            web.configure("host", "");
        // Both requests fail alike, so there is nothing to list and the rows stay empty.
        for (const char* request : {"update_version.xml", "get_plugin_list.xml"})
            web.serve(request, body, how);
        DialogAnswers answers{[&](Gtk::Dialog& dialog) {
            await(dialog, message);
            EXPECT_TRUE(find<UiTreeView>(dialog).rows().empty()) << how;
            screenshot(dialog, std::string("update-") + picture);
            xdotool("key Escape");
        }};
        run();
    }
    // A failed check does not count as one, so the time of the last check is still unset.
    EXPECT_EQ(player.settings.last_update_check(), 0);
}

TEST_F(UpdateDialog, OffersThePlugInsWhenOnlyTheVersionReplyFailed) {
    player.update.patience = 1s;
    web.offer_plugin("Voices");
    for (const auto& [how, message, picture] :
         {std::tuple{"200", "The server's answer was not understood", "partly-understood"},
          {"stall", "Could not connect to the server", "partly-reached"}}) {
        // Only the version request is spoilt; the list of plug-ins still arrives. The dialog must
        // therefore show the error and the offer side by side, with "Install" usable.
        web.serve("update_version.xml", "<result>maintenance</result>", how);
        DialogAnswers answers{[&](Gtk::Dialog& dialog) {
            await(dialog, message);
            EXPECT_EQ(status(dialog, 0), "Version not known") << how;
            EXPECT_EQ(status(dialog, 1), "Available version 1.10") << how;
            EXPECT_TRUE(find(dialog, "Install").is_sensitive()) << how;
            screenshot(dialog, std::string("update-") + picture);
            xdotool("key Escape");
        }};
        run();
    }
}

TEST_F(UpdateDialog, AnswersCancelDuringAStalledDownload) {
    web.offer_plugin("Voices");
    web.serve("Voices", std::string(2048, '#'), "stall");
    const auto cancel = [&](Gtk::Dialog& dialog) {
        install(dialog);
        // The 2048 bytes sent are the 2.0 KB. The total is 2 KB more than the 97.7 KB that the
        // first-run test sees for an empty body, so a stalled reply announces 97.7 KB beyond what
        // it sends.
        EXPECT_TRUE(run_until([&] { return status(dialog, 1) == "Downloading (2.0 KB/99.7 KB)"; }));
        screenshot(dialog, "update-downloading");
        click(dialog, "Cancel");
    };
    // Cancelling brings up one more box, which the second step closes.
    DialogAnswers answers{cancel, press("OK")};
    run();
}

TEST_F(UpdateDialog, EndsTheProgramAndItsOpenerOnlyOnceTheBoardIsDealtWith) {
    web.offer_application();
    // An unsaved board is what makes the dialog ask before it installs the program.
    player.board().modified = true;
    const auto install_twice = [&](Gtk::Dialog& dialog) {
        install(dialog);
        await(dialog, "Cancel");
        // "Install" comes back once Escape has answered the question about the board. Until that
        // question gets a real answer, the installer must not have run.
        await(dialog, "Install");
        EXPECT_FALSE(web.ran("koralu"));
        install(dialog);
    };
    const auto open_updates = [&](Gtk::Dialog& opener) { dlg_update_run(player, opener, DlgUpdateMode::CHECK_NOW); };
    // The dialogs are nested: the first step runs inside "Settings" and opens the update dialog,
    // whose own step is still going when the two questions appear. Escape calls off the first
    // attempt, and No lets the second go ahead without saving.
    DialogAnswers answers{open_updates, install_twice, send("key Escape"), press("No")};
    // Nothing here presses a button in "Settings", so this returns only if the update closes its
    // opener too.
    UiDialog(&player.window, "Settings").run();
    EXPECT_TRUE(run_until([&] { return web.ran("koralu"); }));
    EXPECT_TRUE(has_quit);
}

TEST_F(UpdateDialog, TheFirstRunInstallsByItselfAndAsksBeforeItIsCutShort) {
    web.offer_plugin("Symbols");
    web.offer_plugin("Voices");
    web.serve("Voices", "", "stall");
    const auto leave = [&](Gtk::Dialog& dialog) {
        // No click started this. Symbols has already been dealt with, and the stalled Voices keeps
        // the dialog at the second component.
        await(dialog, "Downloading component 2 of 2 (0 bytes/97.7 KB)");
        EXPECT_FALSE(try_find(dialog, "Go"));
        screenshot(dialog, "first-run-downloading");
        xdotool("key Escape");
    };
    const auto confirm = [](Gtk::Dialog& box) {
        screenshot(box, "first-run-question");
        find(box, SURE);
        click(box, "Yes");
    };
    DialogAnswers answers{leave, confirm, press("OK")};
    run(DlgUpdateMode::FIRST_RUN);
    EXPECT_TRUE(web.ran("Symbols"));
    // The first run counts as done even when it was cut short.
    EXPECT_FALSE(player.settings.first_run());
}

TEST_F(UpdateDialog, TheFirstRunNeedsNoService) {
    web.configure("host", "127.0.0.1:1");
    const auto unreachable = [](Gtk::Dialog& dialog) {
        await(dialog, "Could not connect to the server");
        screenshot(dialog, "first-run-error");
        click(dialog, "Go");
    };
    // With no host configured there is nothing to connect to, so "Go" is offered without an error.
    const auto unconfigured = [](Gtk::Dialog& dialog) {
        EXPECT_FALSE(try_find(dialog, "Could not connect to the server"));
        click(dialog, "Go");
    };
    DialogAnswers answers{unreachable, unconfigured};
    run(DlgUpdateMode::FIRST_RUN);
    web.configure("host", "");
    run(DlgUpdateMode::FIRST_RUN);
}

TEST(Slides, GoRoundByThemselvesUntilAnArrowIsClicked) {
    ManualClock clock;
    Gtk::Window window;
    Slideshow slides(I18nLang::EN, clock);
    window.add(slides);
    present(window);

    std::vector<std::string> texts;
    // There are eleven slides of 20 seconds each, and a slide's text stays hidden for its first
    // second. Each turn looks just before and just after the text appears, and the twelfth is back
    // at the first slide.
    for (int turn = 0; turn < 12; ++turn) {
        clock.advance(turn == 0 ? 0s : 19s);
        EXPECT_EQ(slides.shown_text(), "");
        clock.advance(1s);
        texts.push_back(slides.shown_text());
        EXPECT_NE(texts.back(), "");
        // A click away from the arrows must not stop the slides; the next turn would notice.
        mouse_click(slides);
    }
    EXPECT_EQ(texts[11], texts[0]);

    // Hits the arrow that goes back: from the first slide, shown again on the last turn, to the
    // eleventh. A minute is time for three more slides, yet the text must stay.
    mouse_click(slides, Point{30, 100});
    EXPECT_TRUE(run_until([&] { return slides.shown_text() == texts[10]; }));
    clock.advance(1min);
    EXPECT_EQ(slides.shown_text(), texts[10]);
}

// The build merges each catalogue's slide texts into the texts file, every slide included.
TEST(Slides, SpeakTheInterfaceLanguage) {
    ManualClock clock;
    Gtk::Window window;
    Slideshow english(I18nLang::EN, clock);
    Slideshow spanish(I18nLang::ES, clock);
    Gtk::Box box;
    box.add(english);
    box.add(spanish);
    window.add(box);
    present(window);
    // Both slideshows run on the same clock and so show the same slide. 1 and 19 seconds make up
    // its full 20.
    for (int slide = 1; slide <= 11; ++slide) {
        clock.advance(1s);
        EXPECT_NE(spanish.shown_text(), "") << slide;
        EXPECT_NE(spanish.shown_text(), english.shown_text()) << slide;
        clock.advance(19s);
    }
}

// A slide names each control by the label or tooltip that the window gives it, in the slide's own language, and the
// keys by what the keyboard says on them.
TEST(Slides, NameEachControlAsTheWindowShowsIt) {
    const struct {
        const char* slide;
        std::vector<const char*> labels;
    } slides[] = {
        {"02", {"New board", "Open board"}},
        {"06", {"Add page"}},
        {"07", {"Edit style"}},
        {"08", {"Play board"}},
        {"09", {"Read", "Preferences", "Communication"}},
        {"10", {"Preferences", "Communication", "Access"}},
        {"11", {"Save board", "Users", "Settings", "Help"}},
    };
    const KeyFile texts = KeyFile::load(util_resource_filename("first-steps/first-steps")).value();
    // F5 has to come before the Escape key on the same line. Échap has no \b in front because, in
    // the C locale, the bytes of É are not word characters and no boundary would be found after a
    // space.
    const std::regex keys(R"re(\bF5\b.*(\bEsc\b|Échap\b))re");
    for (const auto& lang : enum_rows<I18nLang>()) {
        // Has to come before the lookups, as both the slide's text and the labels are translated
        // into the language in force.
        i18n_apply_language(lang.value);
        for (const auto& [slide, labels] : slides) {
            const std::string text = _(texts.get_locale_string("Text", slide, lang.code).c_str());
            for (const char* label : labels)
                EXPECT_THAT(text, testing::HasSubstr(_(label))) << lang.code << " " << slide;
        }
        EXPECT_TRUE(std::regex_search(_(texts.get_locale_string("Text", "08", lang.code).c_str()), keys)) << lang.code;
    }
    // The language holds for the whole process, and other tests look for English labels.
    i18n_apply_language(I18nLang::EN);
}

} // namespace
} // namespace koralu::test
