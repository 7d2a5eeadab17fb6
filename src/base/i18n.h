// The languages of the interface and of boards, and `_()` and `N_()` for the texts to translate.
#pragma once

#include "base/enum-table.h"

#include <glib/gi18n.h>

#include <string>

namespace koralu {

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
