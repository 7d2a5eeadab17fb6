#include "base/text.h"
#include "native/nsingle.h"
#include "native/nwin.h"
#include "support/main-loop.h"
#include "support/run-tests.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <list>

namespace koralu::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

TEST(SingleInstance, HandsArgumentsOverUntilTheFirstHasGone) {
    const NSingle::Arguments arguments{"koralu", "/a|b \xff.koralu", "", "--play"};
    std::vector<NSingle::Arguments> received;
    auto first = std::make_unique<NSingle>("Test");
    first->received.connect([&](const auto& each) { received.push_back(each); });
    ASSERT_FALSE(first->peek({"koralu"}));
    EXPECT_TRUE(NSingle("Test").peek(arguments));
    ASSERT_TRUE(run_until([&] { return !received.empty(); }));
    EXPECT_THAT(received, ElementsAre(arguments));

    // It leaves its files behind, just as when it is killed.
    first.reset();
    EXPECT_FALSE(NSingle("Test").peek(arguments));
}

TEST(SingleInstance, OfSimultaneousStartsExactlyOneRuns) {
    std::list<NSingle> starts;
    std::atomic<int> running = 0;
    int received = 0;
    for (int i = 0; i < 6; ++i)
        starts.emplace_back("Test").received.connect([&](const auto&) { ++received; });
    {
        std::vector<std::jthread> threads;
        for (NSingle& start : starts)
            threads.emplace_back([&] { running += !start.peek({"koralu"}); });
    }
    EXPECT_EQ(running, 1);
    EXPECT_TRUE(run_until([&] { return received == 5; }));
}

// Writes its language and its arguments to a file, one a line.
Path reporting_script() {
    const Path script = scratch("my program");
    EXPECT_TRUE(util_set_file_contents(script, R"(#!/bin/sh
printf '%s\n' "$LANGUAGE" "$@" >"$0.part" && mv "$0.part" "$0.out")"));
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

std::string take_report() {
    const Path file = scratch("my program.out");
    EXPECT_TRUE(run_until([&] { return file_exists(file); }));
    const std::string report = read_file(file).value_or("");
    remove_path(file);
    return report;
}

TEST(Programs, GetTheirArgumentsUntouchedAndTheUsersOwnLanguage) {
    ASSERT_TRUE(nwin_shell_execute(reporting_script(), R"( a  "b c" $HOME;* d\e's "")"));
    EXPECT_EQ(take_report(), "\na\nb c\n$HOME;*\nd\\e's\n\n");
    EXPECT_FALSE(nwin_create_process({"no-such-program"}));
}

TEST(Programs, DocumentsAndAddressesOpenInTheDefaultApplication) {
    const Path applications = Path(g_get_user_data_dir()) / "applications";
    make_folder(applications);
    ASSERT_TRUE(util_set_file_contents(applications / "viewer.desktop",
                                       "[Desktop Entry]\nType=Application\nName=Viewer\nExec=sh \"" +
                                           reporting_script().string() + "\" %u\n"));
    ASSERT_TRUE(util_set_file_contents(
        applications / "mimeapps.list",
        "[Default Applications]\ntext/plain=viewer.desktop\nx-scheme-handler/https=viewer.desktop\n"));
    const Path letter = scratch("a #1 letter.txt");
    ASSERT_TRUE(util_set_file_contents(letter, "exit\n"));
    fs::permissions(letter, fs::perms::owner_all);

    const std::pair<std::string, std::string> cases[] = {{letter, letter},
                                                         {"https://example.org/?a=1&b", "https://example.org/?a=1&b"},
                                                         {"www.example.org", "https://www.example.org"}};
    for (const auto& [target, opened] : cases) {
        ASSERT_TRUE(nwin_shell_execute(target, "")) << target;
        EXPECT_THAT(take_report(), testing::StartsWith("\n" + opened));
    }
    EXPECT_FALSE(nwin_shell_execute(scratch("missing"), ""));
}

TEST(Programs, AreEndedByWhatTheyRunOrTheirExactFileName) {
    const std::string name = string_printf("Sleeper-With-A-Long-Name-%d", getpid());
    const Path sleeper = scratch("real-" + name), link = scratch("link") / name, script = scratch("script") / name;
    fs::copy_file("/bin/sleep", sleeper);
    fs::create_directories(link.parent_path());
    fs::create_directories(script.parent_path());
    fs::create_symlink(sleeper, link);
    ASSERT_TRUE(util_set_file_contents(script, "#!/bin/sh -e\nwhile sleep 0.1; do :; done\n"));
    fs::permissions(script, fs::perms::owner_all);

    // The copy goes by its name, the link by the binary that it leads to, and the script by its interpreter's words.
    for (const auto& [started, ended_by] :
         {std::pair{sleeper, scratch("elsewhere") / fs::path(sleeper).filename()}, {link, link}, {script, script}}) {
        GPid id = 0;
        Glib::spawn_async("", std::vector<std::string>{started, "60"}, Glib::SPAWN_DO_NOT_REAP_CHILD,
                          Glib::SlotSpawnChildSetup(), &id);
        run_for(100ms);
        nwin_terminate_processes_of(scratch(string_lower(name)));
        run_for(100ms);
        EXPECT_EQ(waitpid(id, nullptr, WNOHANG), 0) << started;
        nwin_terminate_processes_of(ended_by);
        EXPECT_TRUE(run_until([&] { return waitpid(id, nullptr, WNOHANG) == id; })) << started;
    }
}

TEST(Memory, UseGrowsWithWhatIsTouched) {
    const unsigned before = nwin_get_mem_usage();
    const std::string block(64 << 20, 'x');
    EXPECT_THAT(nwin_get_mem_usage() - before, testing::AllOf(testing::Ge(60u), testing::Lt(1000u)));
    EXPECT_EQ(block.find('y'), std::string::npos);
}

TEST(Crash, LeavesAPrivateReportStartsTheNoticeAndFails) {
    const std::string crasher = fs::read_symlink("/proc/self/exe").replace_filename("crasher");
    const auto crash = [&](const Path& dump, const std::string& how, int signal) {
        std::string output, errors;
        int status = -1;
        Glib::spawn_sync("", std::vector<std::string>{crasher, dump, how}, Glib::SPAWN_DEFAULT, {}, &output, &errors,
                         &status);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal && !WCOREDUMP(status)) << how << " " << status;
        EXPECT_EQ(output, "notice\n") << how;
        return errors;
    };
    const Path dump = scratch("crash.dmp");
    for (const auto& [how, signal] :
         {std::pair{"abort", SIGABRT}, {"thread", SIGSEGV}, {"overflow", SIGSEGV}, {"thread-overflow", SIGSEGV}}) {
        ASSERT_TRUE(util_set_file_contents(dump, "old"));
        crash(dump, how, signal);
        EXPECT_EQ(fs::status(dump).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(read_file(dump).value(), testing::ContainsRegex("Backtrace:.*crasher.*Modules:.*libc")) << how;
    }
    EXPECT_THAT(crash(scratch("missing/crash.dmp"), "abort", SIGABRT), HasSubstr("create_mini_dump: 2\n"));
    // Its complaint about the missing folder cannot be written.
    crash(scratch("missing/crash.dmp"), "hang", SIGABRT);
}

} // namespace
} // namespace koralu::test
