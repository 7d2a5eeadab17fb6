/*
 * Chooses the interface language and looks up texts in it. The choice is kept in the LANGUAGE
 * variable, where gettext finds it and from which i18n_interface_language reads it back. Texts may
 * carry a context before a separator, which is cut off when no translation is found.
 */
#include "base/i18n.h"

#include "base/paths.h"

#include <glibmm/miscutils.h>

#include <clocale>

namespace koralu {
namespace {

constexpr const char* TEXT_DOMAIN = "koralu";

constexpr char CONTEXT_END = '\004';

} // namespace

const char* i18n_gettext(const char* text) {
    const char* translation = gettext(text);
    // gettext returns the very pointer it was given when it finds no translation. The view runs to
    // the end of `text`, so its data() is still a terminated string.
    return translation == text ? i18n_english(text).data() : translation;
}

std::string_view i18n_english(const char* text) {
    const std::string_view marked(text);
    const std::size_t end = marked.find(CONTEXT_END);
    return end == std::string_view::npos ? marked : marked.substr(end + 1);
}

std::string i18n_with_colon(std::string_view text) {
    // TRANSLATORS: Ends a label before a control, as in "Rate:", or a request before an answer.
    return std::string(text) + C_("after a label", ":");
}

const EnumTable<I18nLang>& enum_table(I18nLang) {
    using enum I18nLang;
    static const EnumTable<I18nLang> table{EN,
                                           {{EN, "en", "English"},
                                            {ES, "es", "Español"},
                                            {FR, "fr", "Français"},
                                            {IT, "it", "Italiano"},
                                            {RU, "ru", "Русский"},
                                            {PT, "pt", "Português"},
                                            {CA, "ca", "Català"},
                                            {EU, "eu", "Euskara"},
                                            {GL, "gl", "Galego"}}};
    return table;
}

I18nLang i18n_get_system_language() {
    // GLib lists each locale with its simpler variants, so "es_MX" is followed by "es", which
    // matches a code here. The outer loop keeps the user's order of preference.
    for (auto name = g_get_language_names(); *name; ++name)
        for (const auto& row : enum_rows<I18nLang>())
            if (g_ascii_strcasecmp(*name, row.code) == 0)
                return row.value;
    return I18nLang::EN;
}

void i18n_apply_language(I18nLang language) {
    g_setenv("LANGUAGE", enum_code(language), true);
    // LANGUAGE counts in every locale but the plain C one.
    if (std::string_view(std::setlocale(LC_MESSAGES, nullptr)) == "C")
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    bindtextdomain(TEXT_DOMAIN, util_data_filename("locale").c_str());
    bind_textdomain_codeset(TEXT_DOMAIN, "UTF-8");
    textdomain(TEXT_DOMAIN);
}

I18nLang i18n_interface_language() {
    // An unset variable reads as empty, which matches no code and so gives English.
    return enum_from_code<I18nLang>(Glib::getenv("LANGUAGE"));
}

} // namespace koralu
