/*
 * Builds the address to open for a page of the web site. Three sources are tried in order: a
 * distributor's own address for some pairs of page and language, the installed manual when no site
 * is configured, and the site itself with a Spanish or a general path.
 */
#include "update/web-pages.h"

#include "base/paths.h"
#include "config/settings.h"
#include "update/service-config.h"

#include <glibmm/convert.h>
#include <glibmm/uriutils.h>

namespace koralu {
namespace {

struct Place {
    WebPage page;
    const char* anchor;
    const char* path;
    const char* spanish_path;
};

// Every WebPage needs a row, because the lookup dereferences what it finds without a check.
constexpr Place PLACES[] = {
    {WebPage::MANUAL, "manual", "learn/", "aprende/"},
    {WebPage::COMMUNITY, "community", "community/", "comunidad/"},
    {WebPage::SYMBOLS, "symbols", "symbols/", "pictogramas/"},
    {WebPage::SHARING, "sharing", "share/", "comparte/"},
    {WebPage::COMPANION, "companion", "lintor/", "lintor/"},
};

std::string distributor_address(WebPage page, I18nLang language, const ServiceConfig& config) {
    if (page == WebPage::COMMUNITY && language == I18nLang::FR)
        return config.community_fr;
    if (page == WebPage::MANUAL && language == I18nLang::FR)
        return config.manual_fr;
    if (page == WebPage::MANUAL && language == I18nLang::IT)
        return config.manual_it;
    return {};
}

} // namespace

std::string web_page_address(WebPage page, const Settings& settings, const ServiceConfig& config) {
    if (std::string address = distributor_address(page, settings.language, config); !address.empty())
        return address;
    const Place& place = *std::ranges::find(PLACES, page, &Place::page);
    // The anchor is joined on after the conversion, which would escape its "#".
    if (config.site.empty())
        return Glib::filename_to_uri(util_data_filename("manual/index.html")).raw() + "#" + place.anchor;

    std::string address = config.site.ends_with('/') ? config.site : config.site + "/";
    address += settings.language() == I18nLang::ES ? place.spanish_path : place.path;
    // Escaping turns the "@" of an account into "%40", and bytes outside ASCII are escaped too.
    if (page == WebPage::SHARING)
        address += "?email=" + Glib::uri_escape_string(settings.account, {}, false);
    return address;
}

} // namespace koralu
