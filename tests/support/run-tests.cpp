#include "support/run-tests.h"

#include "base/paths.h"
#include "base/scope.h"

#include <gtest/gtest.h>
#include <mutex>
#include <span>

namespace koralu::test {
namespace {

Path sandbox;
std::mutex warnings_lock; // Any thread may log.
std::vector<std::string> warnings;

GLogWriterOutput fail_on_critical(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
    if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR))
        ADD_FAILURE() << take_string(g_log_writer_format_fields(level, fields, count, false));
    if (level & G_LOG_LEVEL_WARNING)
        for (const GLogField& field : std::span(fields, count))
            if (std::string_view(field.key) == "MESSAGE" && field.length < 0) {
                const std::lock_guard locked(warnings_lock);
                warnings.emplace_back(static_cast<const char*>(field.value));
            }
    return g_log_writer_default(level, fields, count, nullptr);
}

// What one test leaves, such as a PDF where another exports one, must not change how another goes.
class FreshFolders : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        for (const Path& folder :
             {scratch(), util_config_filename(), util_app_temp_filename(), util_user_doc_filename()})
            util_empty_dir(folder, true);
        take_warnings();
    }
    // A warning tells of something that went wrong, so a test fails on one that it did not take.
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& warning : take_warnings())
            ADD_FAILURE() << "Unexpected warning: " << warning;
    }
};

} // namespace

int run_tests(int argc, char** argv, const std::function<void()>& start) {
    char name[] = "/tmp/koralu-test.XXXXXX";
    sandbox = mkdtemp(name);
    const Finally cleaning([] { remove_path(sandbox); });
    make_folder(scratch());
    for (const char* variable : {"HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
        make_folder(sandbox / variable);
        setenv(variable, (sandbox / variable).c_str(), true);
    }
    setenv("LANGUAGE", "en", true);
    g_log_set_writer_func(fail_on_critical, nullptr, nullptr);

    testing::InitGoogleTest(&argc, argv);
    // Before the printer, so that a test is reported with what this finds at its end.
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new FreshFolders);
    listeners.Append(printer);
    start();
    return RUN_ALL_TESTS();
}

Path scratch(const Path& name) {
    return name.empty() ? sandbox / "scratch" : sandbox / "scratch" / name;
}

std::vector<std::string> take_warnings() {
    const std::lock_guard locked(warnings_lock);
    return std::exchange(warnings, {});
}

Path source_file(const Path& name) {
    // Tests run from lib in a build folder, which lies beside tests.
    return util_resource_filename().parent_path().parent_path() / "tests" / name;
}

} // namespace koralu::test
