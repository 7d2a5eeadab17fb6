// The languages of the interface and of boards, and `_()`, `N_()`, `C_()` and `NC_()` for the texts to translate.
#pragma once

#include "base/enum-table.h"

#include <glib/gi18n.h>

#include <string>
#include <string_view>

// An English text that means several things takes a context, which tells the translators which one is meant:
// `C_(context, text)` translates at once, and `NC_(context, text)` marks a text of a table, which `_()` translates
// where it is shown. The context goes before the text as the catalogues join them, and without a translation `_()`
// gives the text alone.
#undef NC_
#define NC_(context, text) context "\004" text
#undef _
#define _(text) ::koralu::i18n_gettext(text)

namespace koralu {

const char* i18n_gettext(const char* text);
// The English of a text that `NC_()` marked, for comparing it with the English of outside sources.
std::string_view i18n_english(const char* text);
// A label before a control, or a request before an answer: the text and a colon, which some languages space off.
std::string i18n_with_colon(std::string_view text);

enum class I18nLang { EN, ES, FR, IT, RU, PT, CA, EU, GL };

// The labels are the languages' own names, and are shown untranslated.
const EnumTable<I18nLang>& enum_table(I18nLang);

// The first of the user's preferred languages that the program knows, else English.
I18nLang i18n_get_system_language();

// Makes `_()` speak the language, whether or not the system has a locale for it. Call it after GTK has started, which
// resets the locale, and before any worker does, because it changes the environment.
void i18n_apply_language(I18nLang language);
I18nLang i18n_interface_language();

} // namespace koralu
