#include "base/scope.h"
#include "base/text.h"
#include "native/nsingle.h"
#include "native/nwin.h"
#include "native/process-group.h"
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

// Whether the process runs still, rather than waiting, ended, to be reaped.
bool lives(pid_t id) {
    const std::string stat = read_file("/proc/" + std::to_string(id) + "/stat").value_or("");
    const auto state = stat.rfind(')');
    return state != std::string::npos && stat.size() > state + 2 && stat[state + 2] != 'Z';
}

pid_t pid_in(const Path& file) {
    EXPECT_TRUE(run_until([&] { return !read_file(file).value_or("").empty(); }));
    return std::atoi(read_file(file).value_or("0").c_str());
}

void make_program(const Path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(util_set_file_contents(file, text));
    fs::permissions(file, fs::perms::owner_all);
}

// As an earlier run left it: in a group of its own, which the process leads.
pid_t start_alone(const std::vector<std::string>& arguments) {
    GPid id = 0;
    Glib::spawn_async(
        "", arguments, Glib::SPAWN_DO_NOT_REAP_CHILD | Glib::SPAWN_SEARCH_PATH | Glib::SPAWN_STDOUT_TO_DEV_NULL,
        [] { setpgid(0, 0); }, &id);
    return id;
}

bool reaped(pid_t id) {
    return run_until([&] { return waitpid(id, nullptr, WNOHANG) == id; }, 5s);
}

TEST(Servers, LeftByAnEarlierRunAreThoseThatRunTheFileWithAllTheyStarted) {
    // The system's own programs: a python3 that the search path finds elsewhere may be a wrapper of its own.
    const std::string path = g_getenv("PATH");
    const Finally restore([&] { g_setenv("PATH", path.c_str(), true); });
    g_setenv("PATH", "/usr/bin:/bin", true);
    const std::string name = string_printf("Server-%d", getpid());
    const auto at = [&](const char* folder) { return scratch(folder) / name; };
    const Path binary = at("binary"), link = at("link"), script = at("script"), found_by_env = at("env"),
               split_by_env = at("env-split"), wrapper = at("wrapper"), real = scratch("wrapper") / (name + "-real"),
               script_wrapper = at("script-wrapper"), real_script = scratch("script-wrapper") / (name + "-real");
    fs::create_directories(binary.parent_path());
    fs::copy_file("/bin/sleep", binary);
    fs::create_directories(link.parent_path());
    fs::create_symlink(binary, link);
    // Each script starts a helper of its own and says which.
    const std::string helper = "sleep 60 & echo $! >\"$0.helper\"\nwait\n";
    make_program(script, "#!/bin/sh -e\n" + helper);
    make_program(found_by_env, "#!/usr/bin/env sh\n" + helper);
    make_program(split_by_env, "#!/usr/bin/env -S python3 -u\nimport subprocess, sys\n"
                               "helper = subprocess.Popen(['sleep', '60'])\n"
                               "open(sys.argv[0] + '.helper', 'w').write(str(helper.pid))\nhelper.wait()\n");
    // Wrappers that become the real server, whose folder they may be run from or not.
    fs::create_directories(real.parent_path());
    fs::copy_file("/bin/sleep", real);
    make_program(wrapper, "#!/bin/sh\n# The real one.\ncd /\nexec \"$(dirname \"$0\")/" + name + "-real\" \"$@\"\n\n");
    make_program(real_script, "#!/bin/sh\n" + helper);
    make_program(script_wrapper, "#!/bin/sh\nexec '" + real_script.string() + "' \"$@\" 2>/dev/null\n");
    const Path elsewhere = scratch("elsewhere") / name;
    fs::create_directories(elsewhere.parent_path());
    fs::copy_file("/bin/sleep", elsewhere);

    const std::pair<Path, Path> servers[] = {{binary, {}},
                                             {link, {}},
                                             {script, script},
                                             {found_by_env, found_by_env},
                                             {split_by_env, split_by_env},
                                             {wrapper, {}},
                                             {script_wrapper, real_script}};
    for (const auto& [server, helper_writer] : servers) {
        // What only reads the file, or is another copy of the same name, lives on.
        const pid_t reader = start_alone({"tail", "-f", server}), copy = start_alone({elsewhere, "60"});
        const pid_t started = start_alone({server, "60"});
        const Path helper_file = helper_writer.string() + ".helper";
        const pid_t helper = helper_writer.empty() ? 0 : pid_in(helper_file);
        run_for(100ms);
        ProcessGroup::end_others_running(scratch("binary") / string_lower(name));
        EXPECT_TRUE(lives(started)) << server;

        ProcessGroup::end_others_running(server);
        EXPECT_TRUE(reaped(started)) << server;
        if (helper) {
            EXPECT_TRUE(run_until([&] { return !lives(helper); }, 5s)) << server;
        }
        EXPECT_TRUE(lives(reader) && lives(copy)) << server;
        // A server that is known only by its name is any program of that name.
        EXPECT_TRUE(nwin_runs_program_named(name));
        for (const pid_t spared : {reader, copy}) {
            kill(spared, SIGKILL);
            EXPECT_TRUE(reaped(spared));
        }
        EXPECT_FALSE(nwin_runs_program_named(name));
        remove_path(helper_file);
    }
}

// One that no longer heeds the polite signal, started as a child by the script that the program starts.
TEST(Servers, StartedHereEndWithTheirWholeGroupAndNothingElse) {
    const Path script = scratch("group") / "server";
    make_program(script, "#!/bin/sh\nsh -c 'trap \"\" TERM; echo $$ >\"$0.helper\"; while :; do sleep 0.05; done' "
                         "\"$0\" &\nwait\n");
    GPid reader_id = 0;
    Glib::spawn_async("", std::vector<std::string>{"tail", "-f", script},
                      Glib::SPAWN_DO_NOT_REAP_CHILD | Glib::SPAWN_SEARCH_PATH | Glib::SPAWN_STDOUT_TO_DEV_NULL,
                      Glib::SlotSpawnChildSetup(), &reader_id);

    auto server = std::make_optional<ProcessGroup>();
    ASSERT_TRUE(server->start({script}));
    const pid_t leader = server->leader(), helper = pid_in(script.string() + ".helper");
    EXPECT_FALSE(ProcessGroup().start({scratch("missing")}));
    server->end();
    EXPECT_EQ(server->leader(), 0);
    run_for(200ms);
    EXPECT_TRUE(lives(helper));
    EXPECT_FALSE(lives(leader));
    // Gone after the grace, and the leader reaped, at the latest when its owner goes.
    server.reset();
    EXPECT_TRUE(run_until([&] { return !lives(helper); }, 1s));
    EXPECT_EQ(kill(leader, 0), -1);
    EXPECT_TRUE(lives(reader_id));
    kill(reader_id, SIGKILL);
    EXPECT_TRUE(reaped(reader_id));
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
