/*
 * Runs installations from the check to the end, with installers that are small shell scripts from
 * the test web service. The fixture's check callback creates the installation, which reports each
 * component's steps and finally how it ended; the fixture collects both for the tests to compare.
 * The manual clock moves the installation's time, while downloads and scripts need the main loop
 * to run.
 */
#include "config/folders.h"
#include "config/settings.h"
#include "support/main-loop.h"
#include "support/manual-clock.h"
#include "support/web-service.h"
#include "update/installation.h"

namespace koralu::test {
namespace {

using enum InstallStep;
using Steps = std::vector<InstallStep>;

struct Installing : testing::Test {
    WebService web;
    Settings settings;
    Update update{settings};
    ManualClock clock;
    bool ready_to_quit = true;
    std::optional<Installation> installation;
    std::map<std::string, Steps> steps;
    std::optional<InstallEnd> end;

    void start() {
        end.reset();
        update.check_async([this] {
            // Replaces the installation of an earlier round, but the recorded steps are kept and
            // grow, which is why tests with several rounds look at the last step. The signals are
            // connected before the start so that no step is missed.
            installation.emplace(
                update, settings, [this] { return ready_to_quit; }, clock);
            installation->stepped.connect(
                [this](auto step) { steps[std::string(installation->component().id)].push_back(step); });
            installation->ended.connect([this](InstallEnd how) { end = how; });
            installation->start();
        });
    }

    std::optional<InstallEnd> finish() {
        EXPECT_TRUE(run_until([this] { return end.has_value(); }));
        return end;
    }

    std::optional<InstallEnd> install() {
        start();
        return finish();
    }

    static bool nothing_is_left() {
        return run_until([] { return list_folder(update_download_filename()).empty(); });
    }
};

TEST_F(Installing, RunsOnlyWhatIsSignedAndGoesOnAfterAFailure) {
    for (const char* name : {"tampered", "unsigned", "refused"})
        web.offer_plugin(name);
    // The offers come first, and these replies then replace parts of them. The refused one keeps
    // its proper installer and differs just by the status 500.
    web.serve("tampered", web.installer("tampered", "# One more line."));
    web.serve("unsigned.sig", "");
    web.serve("refused", web.installer("refused"), "500");
    web.offer_plugin("failing", "#!/bin/sh\nexit 3");
    web.offer_plugin("unstartable", "#!/no/such/interpreter");
    web.offer_plugin("good");

    EXPECT_EQ(install(), InstallEnd::FINISHED);
    for (const char* name : {"tampered", "unsigned", "refused"}) {
        EXPECT_EQ(steps[name], (Steps{DOWNLOADING, DOWNLOAD_FAILED})) << name;
        EXPECT_FALSE(web.ran(name)) << name;
    }
    for (const char* name : {"failing", "unstartable"})
        EXPECT_EQ(steps[name], (Steps{DOWNLOADING, INSTALLING, INSTALL_FAILED})) << name;
    EXPECT_EQ(steps["good"], (Steps{DOWNLOADING, INSTALLING, INSTALLED}));
    EXPECT_TRUE(web.ran("good"));
    EXPECT_FALSE(update.components().back().wanted);
    EXPECT_TRUE(nothing_is_left());
}

TEST_F(Installing, TrustsNothingWithoutTheRightKey) {
    web.offer_plugin("voices");
    for (const std::string& key : {std::string(), std::string("not a key"), std::string(64, '7')}) {
        web.configure("signing_key", key);
        install();
        EXPECT_EQ(steps["voices"].back(), DOWNLOAD_FAILED) << key;
    }
    EXPECT_FALSE(web.ran("voices"));
}

TEST_F(Installing, LeavesTheFieldToTheApplicationsInstaller) {
    // This script closes its output and then lives for as long as its own file exists. It is
    // therefore still running when the clock moves on by a second, which is what ends the
    // installation with MUST_QUIT.
    web.offer_application(web.installer("koralu", "exec >&- 2>&-; while [ -e \"$0\" ]; do sleep 0.1; done"));
    web.offer_plugin("voices");
    start();
    ASSERT_TRUE(run_until([&] { return web.ran("koralu"); }));
    clock.advance(1s);
    EXPECT_EQ(end, InstallEnd::MUST_QUIT);
    EXPECT_FALSE(steps.contains("voices"));

    installation.reset();
    // The running installer still needs its file, so destroying the installation must leave it
    // there. Loading the settings anew, as at the next start, clears it away, and that also ends
    // the script.
    EXPECT_TRUE(file_exists(settings.installer_filename));
    Settings().load_from_file();
    EXPECT_TRUE(nothing_is_left());
}

TEST_F(Installing, DoesNotQuitOverAnUnsavedBoardOrForAnInstallerThatFails) {
    web.offer_application(web.installer("koralu", "exit 1"));
    ready_to_quit = false;
    EXPECT_EQ(install(), InstallEnd::DECLINED);
    EXPECT_FALSE(web.ran("koralu"));

    ready_to_quit = true;
    EXPECT_EQ(install(), InstallEnd::FINISHED);
    EXPECT_EQ(steps["koralu"].back(), INSTALL_FAILED);
    EXPECT_TRUE(nothing_is_left());
}

TEST_F(Installing, CancelLetsAnInstallerFinishButStartsNoOther) {
    web.offer_plugin("first",
                     web.installer("first", "until [ -e " + scratch("go").string() + " ]; do sleep 0.05; done"));
    web.offer_plugin("second");
    start();
    ASSERT_TRUE(run_until([&] { return web.ran("first"); }));
    // The script waits for the file "go", so the cancel surely arrives while it runs. The end is
    // reported after the script has finished.
    installation->cancel();
    ASSERT_TRUE(util_set_file_contents(scratch("go"), ""));
    EXPECT_EQ(finish(), InstallEnd::CANCELLED);
    EXPECT_EQ(steps["first"].back(), INSTALLED);
    EXPECT_FALSE(steps.contains("second"));
}

TEST_F(Installing, CancelEndsAStalledDownloadAtOnce) {
    web.offer_plugin("voices");
    web.serve("voices", "The beginning", "stall");
    start();
    ASSERT_TRUE(run_until([] { return !list_folder(update_download_filename()).empty(); }));
    installation->cancel();
    // The loop has not run since the cancel, so the end must be reported from within that call.
    EXPECT_EQ(end, InstallEnd::CANCELLED);
    EXPECT_TRUE(nothing_is_left());
}

} // namespace
} // namespace koralu::test
