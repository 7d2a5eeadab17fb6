#include "base/i18n.h"

namespace koralu {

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
    for (auto name = g_get_language_names(); *name; ++name)
        for (const auto& row : enum_rows<I18nLang>())
            if (g_ascii_strcasecmp(*name, row.code) == 0)
                return row.value;
    return I18nLang::EN;
}

} // namespace koralu
