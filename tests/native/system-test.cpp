/*
 * Checks the code that deals with other processes: handing arguments to an instance that already
 * runs, opening programs and documents, ending servers with their process group, and crash
 * reports. The tests use real scripts, copies of sleep and a crasher program, and judge them by
 * the files they write, by /proc and by waitpid. Processes from start_alone are children of the
 * test and leaders of their own group, so they are signalled as a group and have to be reaped
 * here. record_of builds the line that ProcessGroup keeps about a running server, to be forged or
 * compared.
 */
#include "base/scope.h"
#include "base/text.h"
#include "native/nsingle.h"
#include "native/nwin.h"
#include "native/process-group.h"
#include "support/main-loop.h"
#include "support/processes.h"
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
    // A separator, a byte that is not valid UTF-8 and an empty string: the arguments have to
    // arrive byte for byte.
    const NSingle::Arguments arguments{"koralu", "/a|b \xff.koralu", "", "--play"};
    std::vector<NSingle::Arguments> received;
    auto first = std::make_unique<NSingle>("Test");
    first->received.connect([&](const auto& each) { received.push_back(each); });
    // False means that no other instance took the arguments, so this one is to run. True, as in
    // the next check, means that they were handed over.
    ASSERT_FALSE(first->peek({"koralu"}));
    EXPECT_TRUE(NSingle("Test").peek(arguments));
    ASSERT_TRUE(run_until([&] { return !received.empty(); }));
    EXPECT_THAT(received, ElementsAre(arguments));

    // It leaves its files behind, just as when it is killed.
    first.reset();
    // The files that are left must not be mistaken for an instance that listens.
    EXPECT_FALSE(NSingle("Test").peek(arguments));
}

TEST(SingleInstance, OfSimultaneousStartsExactlyOneRuns) {
    // A list leaves its elements where they are as it grows, so the instances need not be movable
    // and their addresses stay good for the threads.
    std::list<NSingle> starts;
    std::atomic<int> running = 0;
    int received = 0;
    for (int i = 0; i < 6; ++i)
        starts.emplace_back("Test").received.connect([&](const auto&) { ++received; });
    {
        // The threads are joined where this block ends, so the count of running instances is final
        // when it is checked.
        std::vector<std::jthread> threads;
        for (NSingle& start : starts)
            threads.emplace_back([&] { running += !start.peek({"koralu"}); });
    }
    EXPECT_EQ(running, 1);
    // Of six starts one runs, and the other five hand their arguments to it.
    EXPECT_TRUE(run_until([&] { return received == 5; }));
}

// Writes its language and its arguments to a file, one a line.
Path reporting_script() {
    // The blank in the name checks that the path is quoted wherever it passes through a command
    // line.
    const Path script = scratch("my program");
    // The report is written under another name and then renamed. Within one folder a rename is
    // atomic, so take_report cannot see half a report.
    EXPECT_TRUE(util_set_file_contents(script, R"(#!/bin/sh
printf '%s\n' "$LANGUAGE" "$@" >"$0.part" && mv "$0.part" "$0.out")"));
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

// Removes the report once read, so the next call waits for a new one instead of returning the old.
std::string take_report() {
    const Path file = scratch("my program.out");
    EXPECT_TRUE(run_until([&] { return file_exists(file); }));
    const std::string report = read_file(file).value_or("");
    remove_path(file);
    return report;
}

TEST(Programs, GetTheirArgumentsUntouchedAndTheUsersOwnLanguage) {
    // Quotes group words and "" gives an empty argument, but no shell may see the text: $HOME, the
    // semicolon, the star and the backslash stay as they are. The report has six lines, the first
    // being the empty LANGUAGE and the last the empty argument.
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
    // Makes the viewer the default for plain text and for https, so each target ends up in the
    // reporting script.
    ASSERT_TRUE(util_set_file_contents(
        applications / "mimeapps.list",
        "[Default Applications]\ntext/plain=viewer.desktop\nx-scheme-handler/https=viewer.desktop\n"));
    const Path letter = scratch("a #1 letter.txt");
    ASSERT_TRUE(util_set_file_contents(letter, "exit\n"));
    // The letter is executable on purpose: it has to be opened in the viewer, not run.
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

// A failed ASSERT_TRUE leaves this helper and not the test that called it.
void make_program(const Path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(util_set_file_contents(file, text));
    fs::permissions(file, fs::perms::owner_all);
}

// As an earlier run left it: in a group of its own, which the process leads.
pid_t start_alone(const std::vector<std::string>& arguments, const Path& folder = {}) {
    // The setup function runs in the child before the program does, so the group's id equals the
    // pid and a signal to -id reaches whatever the program starts. Without DO_NOT_REAP_CHILD, GLib
    // would take the exit status that reaped waits for.
    GPid id = 0;
    Glib::spawn_async(
        folder, arguments, Glib::SPAWN_DO_NOT_REAP_CHILD | Glib::SPAWN_SEARCH_PATH | Glib::SPAWN_STDOUT_TO_DEV_NULL,
        [] { setpgid(0, 0); }, &id);
    return id;
}

// Succeeds once for each process: after waitpid has returned the id, a second call finds no such
// child and runs into the 5 seconds.
bool reaped(pid_t id) {
    return run_until([&] { return waitpid(id, nullptr, WNOHANG) == id; }, 5s);
}

void end_alone(pid_t id) {
    kill(-id, SIGKILL);
    EXPECT_TRUE(reaped(id));
}

TEST(Servers, LeftBehindAreThoseThatRunTheServersOwnFile) {
    const SystemPath system_path;
    // The pid keeps the name apart from other runs, and the capital letter lets the lower-case
    // name further down be a different file.
    const std::string name = string_printf("Server-%d", getpid());
    const auto at = [&](const char* folder) { return scratch(folder) / name; };
    const Path binary = at("binary"), link = at("link"), script = at("script"), found_by_env = at("env"),
               split_by_env = at("env-split"), python = scratch("python") / "server.py";
    fs::create_directories(binary.parent_path());
    fs::copy_file("/bin/sleep", binary);
    fs::create_directories(link.parent_path());
    fs::create_symlink(binary, link);
    make_program(script, "#!/bin/sh -e\nsleep 60\n");
    make_program(found_by_env, "#!/usr/bin/env sh\nsleep 60\n");
    make_program(split_by_env, "#!/usr/bin/env -S python3 -u\nimport time\ntime.sleep(60)\n");
    make_program(python, "#!/usr/bin/env python3\nimport time\ntime.sleep(60)\n");
    // Shares its interpreter with the Python servers but not their file, so it has to survive all
    // the cases.
    const pid_t other_python = start_alone({"python3", "-c", "import time; time.sleep(60)"});

    using Arguments = std::vector<std::string>;
    // The 60 is the time for the copies of sleep; the scripts ignore it.
    const auto as_program = [](const Path& file) { return Arguments{file, "60"}; };
    const struct {
        Path server;
        std::function<Arguments(const Path&)> arguments;
        // The command line then says just "server.py", which names a file only together with the
        // working directory.
        bool from_its_folder;
    } cases[] = {
        {binary, as_program, false},
        {link, as_program, false},
        {script, as_program, false},
        {found_by_env, as_program, false},
        {split_by_env, as_program, false},
        // The same name in another folder is another file.
        {python,
         [](const Path&) {
             return Arguments{"python3", "server.py"};
         },
         true},
    };
    for (const auto& [server, arguments, from_its_folder] : cases) {
        const auto start = [&](const Path& file) {
            return start_alone(arguments(file), from_its_folder ? file.parent_path() : Path());
        };
        // What only reads the file, or runs another copy of it, lives on.
        const Path copy = scratch("elsewhere") / server.filename();
        fs::create_directories(copy.parent_path());
        // The first five cases have the same file name, so the copy made for the one before is
        // still there.
        fs::copy_file(server, copy, fs::copy_options::overwrite_existing);
        const pid_t reader = start_alone({"tail", "-f", server}), copy_id = start(copy);
        const pid_t started = start(server);
        // Gives the processes time to become what they are to be: a script with env in its first
        // line runs env before its interpreter.
        run_for(200ms);
        // A path that differs from the running binary in case alone must end nothing.
        ProcessGroup().end_left_behind(scratch("binary") / string_lower(name));
        EXPECT_TRUE(lives(started)) << server;

        ProcessGroup().end_left_behind(server);
        EXPECT_TRUE(reaped(started)) << server;
        EXPECT_TRUE(lives(reader) && lives(copy_id) && lives(other_python)) << server;
        kill(-started, SIGKILL); // With what a script started.
        for (const pid_t spared : {reader, copy_id})
            end_alone(spared);
    }
    end_alone(other_python);
}

// Returns field 22 of the stat line, the start time. The second field is the command's name in
// parentheses, which may itself hold blanks and parentheses, so the split begins after the last
// one. The first element is then field 3, and field 22 is at index 19.
std::string start_time_of(pid_t id) {
    const std::string stat = read_file("/proc/" + std::to_string(id) + "/stat").value_or("");
    const auto fields = string_split(stat.substr(stat.rfind(')') + 2), ' ');
    return fields.size() > 19 ? fields[19] : "";
}

// The kernel makes a new id at each boot. Pids and start times begin afresh then, so without it an
// old record could fit a process of today.
std::string this_boot() {
    return string_trim(read_file("/proc/sys/kernel/random/boot_id").value_or(""));
}

// Another run's record: the boot, the group and the start of its leader.
std::string record_of(pid_t id, const std::string& start, const std::string& boot = this_boot()) {
    // For leader 4321 that started at tick 98765, the line is the boot id followed by " 4321
    // 98765".
    return boot + " " + std::to_string(id) + " " + start + "\n";
}

// A group whose leader's child heeds no polite signal.
const char* const STUBBORN_GROUP =
    "#!/bin/sh\nsh -c 'trap \"\" TERM; echo $$ >\"$0.helper\"; while :; do sleep 0.05; done' \"$0\" &\nwait\n";

// Offers ProcessGroup records that are each wrong in one way, and then the right one. The server
// path passed along matches no process, so the record alone can lead to the group.
TEST(Servers, ARecordNamesAGroupOnlyWhileItsLeaderIsTheProcessThatWasRecorded) {
    const Path script = scratch("left") / "server", record = scratch("run") / "record", valid = scratch("valid");
    make_program(script, STUBBORN_GROUP);
    // The script's child writes its own pid into this file, as nothing else tells the test which
    // process it is.
    const pid_t leader = start_alone({script}), helper = pid_in(script.string() + ".helper");
    const std::string start = start_time_of(leader);
    ASSERT_FALSE(start.empty());
    ASSERT_TRUE(util_set_file_contents(valid, record_of(leader, start)));

    const auto write_record = [&](const std::string& text,
                                  fs::perms access = fs::perms::owner_read | fs::perms::owner_write) {
        // An earlier case may have left a link here, and writing through it would change the valid
        // record that it points to.
        remove_path(record);
        make_folder(record.parent_path());
        EXPECT_TRUE(util_set_file_contents(record, text));
        fs::permissions(record, access);
    };
    // None of these may cost the group its life. The group 0 matters most: kill would take it for
    // the caller's own group.
    const std::pair<const char*, std::function<void()>> spared[] = {
        {"a later start", [&] { write_record(record_of(leader, std::to_string(std::stoull(start) + 1))); }},
        {"another boot", [&] { write_record(record_of(leader, start, "0-0-0")); }},
        {"writable by others", [&] { write_record(record_of(leader, start), fs::perms(0662)); }},
        {"a link",
         [&] {
             remove_path(record);
             fs::create_symlink(valid, record);
         }},
        {"more", [&] { write_record(string_trim(record_of(leader, start)) + " 1\n"); }},
        {"no group", [&] { write_record(record_of(0, start)); }},
        {"garbage", [&] { write_record("\xff\n-1 2 3\n"); }},
        {"too long", [&] { write_record(record_of(leader, start) + std::string(300, ' ')); }},
    };
    for (const auto& [what, make] : spared) {
        make();
        ProcessGroup(record).end_left_behind(scratch("no-server"));
        EXPECT_TRUE(lives(leader) && lives(helper)) << what;
    }

    write_record(record_of(leader, start));
    ProcessGroup(record).end_left_behind(scratch("no-server"));
    EXPECT_TRUE(reaped(leader));
    // The helper ignores SIGTERM, so its end shows that a harder signal followed.
    EXPECT_FALSE(lives(helper));
    EXPECT_FALSE(file_exists(record));
}

TEST(Servers, AnotherUsersAreNeverEnded) {
    if (getuid() != 0)
        GTEST_SKIP() << "Only root can start a program as another user";
    const Path server = scratch("shared") / "server", record = scratch("record");
    fs::create_directories(server.parent_path());
    fs::copy_file("/bin/sleep", server);
    // The other user has to reach it.
    const Path sandbox = scratch().parent_path();
    const Finally closing([&] { fs::permissions(sandbox, fs::perms::owner_all); });
    for (const Path& folder : {sandbox, scratch(), server.parent_path()})
        fs::permissions(folder, fs::perms(0755));
    const pid_t other = start_alone({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", server, "60"});
    // Until setpriv has given way to the server, /proc names setpriv as the program. Going on
    // earlier would spare the process merely because it is not the server yet.
    ASSERT_TRUE(run_until([&] {
        std::error_code unreadable;
        return fs::read_symlink("/proc/" + std::to_string(other) + "/exe", unreadable) == server;
    }));
    ASSERT_TRUE(util_set_file_contents(record, record_of(other, start_time_of(other))));
    // Both the record and the file lead to this process, so its user is what spares it.
    ProcessGroup(record).end_left_behind(server);
    EXPECT_TRUE(lives(other));
    end_alone(other);
}

// One that no longer heeds the polite signal, started as a child by the script that the program starts.
TEST(Servers, StartedHereEndWithTheirWholeGroupAndNothingElse) {
    const Path script = scratch("group") / "server";
    make_program(script, STUBBORN_GROUP);
    // Started without a group of its own, it stays in the test's group and would suffer if that
    // were signalled by mistake.
    GPid reader_id = 0;
    Glib::spawn_async("", std::vector<std::string>{"tail", "-f", script},
                      Glib::SPAWN_DO_NOT_REAP_CHILD | Glib::SPAWN_SEARCH_PATH | Glib::SPAWN_STDOUT_TO_DEV_NULL,
                      Glib::SlotSpawnChildSetup(), &reader_id);

    const Path record = scratch("run") / "record";
    // Optional, so that the test can destroy the group at a moment of its choosing.
    auto server = std::make_optional<ProcessGroup>(record);
    ASSERT_TRUE(server->start({script}));
    const pid_t leader = server->leader(), helper = pid_in(script.string() + ".helper");
    EXPECT_EQ(read_file(record), record_of(leader, start_time_of(leader)));
    EXPECT_FALSE(ProcessGroup().start({scratch("missing")}));
    server->end();
    EXPECT_EQ(server->leader(), 0);
    // end returns before the grace is over: the leader has gone by now, while the helper that
    // ignores SIGTERM still runs.
    run_for(200ms);
    EXPECT_TRUE(lives(helper));
    EXPECT_FALSE(lives(leader));
    // Gone after the grace, and the leader reaped, at the latest when its owner goes.
    server.reset();
    EXPECT_TRUE(run_until([&] { return !lives(helper); }, 1s));
    // A process that has ended but was not reaped would still accept signal 0, so -1 shows that
    // the leader was reaped.
    EXPECT_EQ(kill(leader, 0), -1);
    EXPECT_FALSE(file_exists(record));
    EXPECT_TRUE(lives(reader_id));
    kill(reader_id, SIGKILL);
    EXPECT_TRUE(reaped(reader_id));
}

TEST(Memory, UseGrowsWithWhatIsTouched) {
    const unsigned before = nwin_get_mem_usage();
    const std::string block(64 << 20, 'x');
    // The block takes 64 MiB and is filled, so its pages are really in use. The difference is
    // unsigned: a drop would wrap to a huge number, which the upper limit catches.
    EXPECT_THAT(nwin_get_mem_usage() - before, testing::AllOf(testing::Ge(60u), testing::Lt(1000u)));
    // Reading the block after the measurement keeps the compiler from dropping it or freeing it
    // early.
    EXPECT_EQ(block.find('y'), std::string::npos);
}

TEST(Crash, LeavesAPrivateReportStartsTheNoticeAndFails) {
    const std::string crasher = fs::read_symlink("/proc/self/exe").replace_filename("crasher");
    // Runs the crasher to its end and returns what it wrote to its error output. It has to die of
    // the given signal without a core dump, and its standard output has to be the notice and
    // nothing more.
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
        // The old content has to give way to the new report, and the file has to end up readable
        // by its owner alone, whatever its access was before.
        ASSERT_TRUE(util_set_file_contents(dump, "old"));
        crash(dump, how, signal);
        EXPECT_EQ(fs::status(dump).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(read_file(dump).value(), testing::ContainsRegex("Backtrace:.*crasher.*Modules:.*libc")) << how;
    }
    // Without its folder the report cannot be created, yet the notice and the signal stay the
    // same.
    EXPECT_THAT(crash(scratch("missing/crash.dmp"), "abort", SIGABRT), HasSubstr("create_mini_dump: 2\n"));
    // Its complaint about the missing folder cannot be written.
    crash(scratch("missing/crash.dmp"), "hang", SIGABRT);
}

} // namespace
} // namespace koralu::test
