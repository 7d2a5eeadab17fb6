/*
 * Runs whole update checks against a test web service and looks at what they leave behind. A test
 * sets the replies by request name, starts a check, turns the main loop until its callback comes,
 * and then reads the problem, the components, the settings or the log of requests. Settings and
 * update object last through a test, so later checks in it build on earlier ones. The schedule and
 * the plug-in parser are tested directly, without the service.
 */
#include "base/text.h"
#include "config/settings.h"
#include "support/main-loop.h"
#include "support/web-service.h"
#include "update/update.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

namespace koralu::test {
namespace {

using testing::HasSubstr;

struct Check : testing::Test {
    WebService web;
    Settings settings;
    Update update{settings};

    // The callback comes for failed checks too, so it only marks the end; whether the check worked
    // is asked of the update object afterwards.
    bool succeeds() {
        bool done = false;
        update.check_async([&] { done = true; });
        EXPECT_TRUE(run_until([&] { return done; }));
        return !update.failed();
    }
};

TEST_F(Check, RecordsNothingWithoutAnAnswerThatItUnderstandsAndSaysWhy) {
    update.patience = 1s;
    using enum ServiceProblem;
    const std::string fine = "<result>up-to-date</result>";
    // Body, manner of reply and expected problem. A well-formed body does not help when the status
    // is 500, when 2 MiB of blanks (2 << 20) follow it, or when it comes with a redirect to plain
    // http. A blank number is no version, even beside a good address.
    const std::tuple<std::string, std::string, ServiceProblem> replies[] = {
        {fine, "500", SERVER_ERROR},
        {"", "stall", UNREACHABLE},
        {"<result>up-to-date</result>", "trickle", UNREACHABLE},
        {"<html>Welcome to the hotel's network</html>", "200", NOT_UNDERSTOOD},
        {"<result>\xff garbage</result>", "200", NOT_UNDERSTOOD},
        {"<result><url>https://a/b</url><number> </number></result>", "200", NOT_UNDERSTOOD},
        {fine + std::string(2 << 20, ' '), "200", UNREACHABLE},
        {fine, "http://127.0.0.1:" + std::to_string(web.proxy_port) + "/in-the-clear", UNREACHABLE},
    };
    // A check succeeds if the plug-in list alone can be read, as later tests show, so the list has
    // to fail as well for these replies to make the whole check fail.
    web.serve("get_plugin_list.xml", "<result></result>", "500");
    for (const auto& [body, how, problem] : replies) {
        web.serve("update_version.xml", body, how);
        EXPECT_FALSE(succeeds()) << how << " " << body.substr(0, 60);
        EXPECT_EQ(update.problem(), problem) << how << " " << body.substr(0, 60);
    }
    EXPECT_THAT(web.log(), Not(HasSubstr("in-the-clear")));
    EXPECT_EQ(settings.last_update_check(), 0);
}

TEST_F(Check, AsksNothingOfAnUntrustedServerOrWithoutAHost) {
    for (const auto& [missing, problem] :
         {std::pair{"ca_file", ServiceProblem::UNREACHABLE}, {"host", ServiceProblem::NO_SERVICE}}) {
        web.configure(missing, "");
        EXPECT_FALSE(succeeds()) << missing;
        EXPECT_EQ(update.problem(), problem) << missing;
    }
    EXPECT_EQ(web.log(), "");
}

TEST_F(Check, ChecksThePlugInsAfterAVersionReplyThatItDoesNotUnderstand) {
    web.offer_plugin("voices");
    web.serve("update_version.xml", "<result>maintenance</result>");
    ASSERT_TRUE(succeeds());
    // Problem and failure are separate: the version reply leaves a problem behind, while the
    // readable plug-in list lets the check succeed.
    EXPECT_EQ(update.problem(), ServiceProblem::NOT_UNDERSTOOD);
    ASSERT_EQ(update.components().size(), 2u);
    EXPECT_EQ(update.components()[0].version, "");
    EXPECT_FALSE(update.components()[0].wanted);
    EXPECT_TRUE(update.components()[1].wanted);
    EXPECT_TRUE(settings.updates_available());
    EXPECT_NE(settings.last_update_check(), 0);
}

TEST_F(Check, AsksForThePlugInsWhenTheVersionGetsNoReply) {
    update.patience = 1s;
    web.offer_plugin("voices");
    web.serve("update_version.xml", "", "stall");
    ASSERT_TRUE(succeeds());
    EXPECT_EQ(update.problem(), ServiceProblem::UNREACHABLE);
    ASSERT_EQ(update.components().size(), 2u);
    EXPECT_TRUE(update.components()[1].wanted);
    EXPECT_TRUE(settings.updates_available());
}

TEST_F(Check, KeepsTheAddressOfTheLatestVersionReplyThatGaveOne) {
    web.serve("update_version.xml", "<result><number>2.0</number><url>http://a/2.0</url></result>");
    ASSERT_TRUE(succeeds());
    for (const char* reply : {"<result><number>2.1</number></result>", "<result><number>2.2</number><url></url>"}) {
        web.serve("update_version.xml", reply);
        ASSERT_TRUE(succeeds());
        EXPECT_EQ(update.problem(), ServiceProblem::NONE) << reply;
        EXPECT_TRUE(update.components().at(0).wanted) << reply;
        EXPECT_EQ(update.components().at(0).installer_url(), "https://a/2.0") << reply;
    }
    EXPECT_EQ(update.components().at(0).version, "2.2");
}

TEST_F(Check, PublishesOnlyTheLaterOfTwoThatOverlap) {
    // The first one's reply never ends, so that it ends after the second.
    web.serve("update_version.xml", "<result><number>2.0</number><url>https://a/2.0</url></result>", "trickle");
    std::string answered;
    update.check_async([&] { answered += "a"; });
    // Gives the first check time to get its trickling reply; if that were replaced sooner, both
    // checks could read 2.1 and neither would be outdated.
    run_for(300ms);
    web.serve("update_version.xml", "<result><number>2.1</number><url>https://a/2.1</url></result>");
    update.check_async([&] { answered += "b"; });
    ASSERT_TRUE(run_until([&] { return answered.size() == 2; }));
    run_for(1500ms);
    EXPECT_EQ(answered, "ab");
    EXPECT_EQ(update.problem(), ServiceProblem::NONE);
    EXPECT_EQ(update.components().at(0).version, "2.1");
}

TEST_F(Check, FollowsARedirectAndTrimsTheValues) {
    web.serve("update_version.xml", "", "https://" + web.host() + "/moved");
    // The reply behind the redirect is read although its status is 402. Both occurrences of http
    // in the address turn into https, the one inside the query too.
    web.serve("moved", "<result>\n<number> 2.1\n</number><url> http://a/b?from=http://c </url>", "402");
    ASSERT_TRUE(succeeds());
    EXPECT_EQ(update.components().at(0).version, "2.1");
    EXPECT_EQ(update.components().at(0).installer_url(), "https://a/b?from=https://c");
    EXPECT_TRUE(settings.updates_available());
}

TEST_F(Check, KeepsItsSessionAndIdentityPrivately) {
    settings.account = "a+b&c@d";
    ASSERT_TRUE(succeeds());
    const std::string first = web.log();
    EXPECT_THAT(first, HasSubstr("GET /api/koralu/1/update_version.xml?current=1.9.2 -\n"
                                 "GET /api/koralu/1/login.xml?email=a%2Bb%26c%40d -\n"));
    ASSERT_TRUE(succeeds());
    // The second login carries a session where the first had a dash. What follows it must equal
    // the last request of the first round, cut out from the final GET of that log.
    EXPECT_THAT(web.log(), HasSubstr("%40d session=open\n" + first.substr(first.rfind("GET"))));
    using std::filesystem::perms;
    EXPECT_EQ(status(util_config_filename("cookie.txt")).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Check, GoesThroughTheProxyOnlyWhenToldTo) {
    settings.proxy_address = "127.0.0.1";
    settings.proxy_port = web.proxy_port;
    ASSERT_TRUE(succeeds());
    EXPECT_THAT(web.log(), Not(HasSubstr("CONNECT")));
    settings.use_proxy = true;
    // Names under .invalid never resolve, so the check can succeed only if the proxy is given the
    // name and makes the connection.
    web.configure("host", "service.invalid");
    EXPECT_TRUE(succeeds());
    EXPECT_THAT(web.log(), HasSubstr("CONNECT service.invalid:443"));
}

TEST_F(Check, KeepsThePlugInsItKnowsWhenTheListIsRefused) {
    web.offer_plugin("voices");
    ASSERT_TRUE(succeeds());
    for (const char* request : {"get_plugin_list.xml", "login.xml"}) {
        web.serve(request, "<result></result>", "402");
        ASSERT_TRUE(succeeds());
        EXPECT_EQ(update.components().size(), 2u) << request;
    }
}

TEST_F(Check, AnswersEachCallerThatIsStillThereOnce) {
    std::string answered;
    update.check_async([&] { answered += "a"; });
    update.check_async([&] { answered += "b"; }).disconnect();
    ASSERT_TRUE(succeeds());
    ASSERT_TRUE(succeeds());
    EXPECT_EQ(answered, "a");
}

TEST(Schedule, ChecksHourlyAndWarnsDailyWhateverTheClockOnceSaid) {
    constexpr std::int64_t HOUR = 3'600'000'000, NOW = 1000 * HOUR;
    // HOUR is 3600 seconds in microseconds. At exactly HOUR no check is due, one microsecond later
    // it is; a warning is held back at 23 hours and given at 25. With -1 the last time lies in the
    // future, as after a clock is set back, and both are due at once.
    const std::tuple<std::int64_t, bool, bool> cases[] = {{HOUR, false, false},
                                                          {HOUR + 1, true, false},
                                                          {23 * HOUR, true, false},
                                                          {25 * HOUR, true, true},
                                                          {-1, true, true}};
    for (const auto& [ago, checks, warns] : cases) {
        Settings settings;
        Update update(settings);
        settings.last_update_warning = settings.last_update_check = NOW - ago;
        EXPECT_EQ(update.check_is_due(NOW), checks) << ago;
        // Asking while there is no update must not use up the warning, since the next call can
        // still return true. That one does use it up.
        EXPECT_FALSE(update.take_warning(NOW));
        settings.updates_available = true;
        EXPECT_EQ(update.take_warning(NOW), warns) << ago;
        EXPECT_FALSE(update.take_warning(NOW));
    }
}

TEST(PlugIns, AreWantedWhenMissingOrOlder) {
    // The element without an id is dropped, and its name must not pass to the next. "1st" is read
    // as 1, so 1.10 is required. The parts are compared as whole numbers: 1.9 is older, though
    // larger as a decimal.
    const auto required = parse_plugin_list("<plugins><plugin><name>No id</name></plugin><plugin><id> a </id>"
                                            "<version_major>1st</version_major><version_minor>10</version_minor>");
    ASSERT_EQ(required.size(), 1u);
    EXPECT_EQ(required[0].name.view(), "");
    const std::pair<const char*, bool> descriptors[] = {
        {"[Plugin]\nid=a\nversion_major=1\nversion_minor=9", true},
        {"[Plugin]\nid=a\nversion_major=1\nversion_minor=10", false},
        {"[Plugin]\nid=a\nversion_major=2", false},
        {"[Plugin]\nversion_major=2", true},
        {"not a key file", true},
    };
    for (const auto& [descriptor, wanted] : descriptors) {
        ASSERT_TRUE(util_set_file_contents(scratch("a"), descriptor));
        EXPECT_EQ(required[0].compared_with(read_installed_plugins(scratch())).wanted, wanted) << descriptor;
    }
}

// Each element runs to its </plugin> or the end of the list, and each value to its closing tag or the end of its
// element, so elements that are left open overlap.
TEST(PlugIns, AreReadFromElementsThatRunOnWhereTheirTagsAreLeftOpen) {
    // Expected are id|name|major.minor|url, joined by semicolons. In the first reply the outer id
    // runs on to the only closing id tag and so takes in the start of the second element, which is
    // also read by itself as b. Numbers keep their leading digits, so 12x gives 12, while -3 gives
    // 0.
    const std::pair<const char*, const char*> replies[] = {
        {"<plugins><plugin><id>a<plugin><id>b</id></plugin>", "a<plugin><id>b||0.0|;b||0.0|"},
        {"<plugins><plugin><id> a </id><name>x<plugin><id>b</id></plugins><plugin><id>c</id>",
         "a|x<plugin><id>b</id>|0.0|;b||0.0|"},
        {"<plugins><plugin><plugin><id>a</id><version_major> 12x</version_major><version_minor>-3<url> u ",
         "a||12.0|u;a||12.0|u"},
        {"<plugins><plugin><id>a</plugin><version_major>1</version_major></plugin>", "a||0.0|"},
        {"<plugin><id>a</id></plugin>", ""},
        {"<plugins>\xff<plugin><id>\xc3</id>", "\xef\xbf\xbd||0.0|"},
    };
    for (const auto& [reply, expected] : replies) {
        std::string read;
        for (const UpdatePluginDesc& plugin : parse_plugin_list(reply))
            read += (read.empty() ? "" : ";") +
                    string_join(
                        std::vector<std::string>{std::string(plugin.id), std::string(plugin.name),
                                                 string_printf("%d.%d", plugin.version.first, plugin.version.second),
                                                 std::string(plugin.url)},
                        "|");
        EXPECT_EQ(read, expected) << reply;
    }
}

// Before, each value copied the rest of the reply: 800 MB for this one, and some 20 GB for one of 1 MiB.
TEST(PlugIns, AreReadInMemoryThatGrowsWithTheReplyNotItsSquare) {
    std::string reply = "<plugins>";
    for (int i = 0; i < 8000; ++i)
        reply += "<plugin><id>a</id><name>x";
    const auto peak_kib = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const long before = peak_kib();
    const auto plugins = parse_plugin_list(reply);
    EXPECT_LT(peak_kib() - before, 64 << 10);
    ASSERT_EQ(plugins.size(), 8000u);
    // Each element adds 25 bytes, so the reply has 9 + 8000 * 25 = 200,009. The first name starts
    // after 33 of them and is 199,976 long.
    EXPECT_EQ(plugins.front().name.view().size(),
              reply.size() - std::string_view("<plugins><plugin><id>a</id><name>").size());
    EXPECT_EQ(plugins.back().name.view(), "x");
}

} // namespace
} // namespace koralu::test
