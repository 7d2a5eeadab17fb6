/*
 * Checks which address a help or web page gets for a language and a distributor's service file,
 * and that the local manual stands in when no site is set. The second test also opens a page
 * through the desktop's default browser.
 */
#include "base/paths.h"
#include "config/settings.h"
#include "native/nwin.h"
#include "support/main-loop.h"
#include "support/run-tests.h"
#include "update/service-config.h"
#include "update/web-pages.h"

#include <gtest/gtest.h>

namespace koralu::test {
namespace {

TEST(WebPages, FollowTheLanguageAndTheDistributors) {
    ASSERT_TRUE(util_set_file_contents(util_config_filename("service"), "[Web]\nsite=https://a\nmanual_fr=https://fr"));
    // The account x&y@z is escaped to x%26y%40z so that it stays one query value. A manual_fr
    // entry replaces the whole French manual address, while Italian has none and falls back to the
    // site's own path.
    const std::tuple<WebPage, I18nLang, const char*> cases[] = {
        {WebPage::SHARING, I18nLang::ES, "https://a/comparte/?email=x%26y%40z"},
        {WebPage::SYMBOLS, I18nLang::FR, "https://a/symbols/"},
        {WebPage::MANUAL, I18nLang::FR, "https://fr"},
        {WebPage::MANUAL, I18nLang::IT, "https://a/learn/"},
    };
    Settings settings;
    settings.account = "x&y@z";
    for (const auto& [page, language, address] : cases) {
        settings.language = language;
        EXPECT_EQ(web_page_address(page, settings, ServiceConfig::load()), address);
    }
}

TEST(WebPages, WithoutASiteTheBrowserIsGivenTheManualsSection) {
    const std::string address = web_page_address(WebPage::SYMBOLS, Settings(), ServiceConfig::load());
    EXPECT_TRUE(address.ends_with("/share/koralu/manual/index.html#symbols")) << address;

    const Path applications = Path(g_get_user_data_dir()) / "applications";
    make_folder(applications);
    // This script acts as the browser and writes its argument to a file next to itself. That shows
    // whether the part after # survives the way through the desktop entry.
    ASSERT_TRUE(util_set_file_contents(scratch("browser"), "printf %s \"$1\" >\"$0.opened\""));
    ASSERT_TRUE(util_set_file_contents(applications / "browser.desktop",
                                       "[Desktop Entry]\nType=Application\nName=Browser\nExec=sh " +
                                           scratch("browser").string() + " %u\n"));
    ASSERT_TRUE(util_set_file_contents(Path(g_get_user_config_dir()) / "mimeapps.list",
                                       "[Default Applications]\ntext/html=browser.desktop\n"));
    ASSERT_TRUE(util_set_file_contents(scratch("index.html"), "<!DOCTYPE html><html></html>"));
    const std::string section = "file://" + scratch("index.html").string() + "#symbols";
    ASSERT_TRUE(nwin_open(section));
    EXPECT_TRUE(run_until([&] { return read_file(scratch("browser.opened")) == section; }));
}

} // namespace
} // namespace koralu::test
