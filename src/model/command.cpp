/*
 * Gives each command package its code and its label, with a shorter wording where the full label
 * is long. Labels leave here untranslated, so whoever shows one must translate it.
 */
#include "model/command.h"

namespace koralu {

// The table is built once, on the first call. A label translated here would keep the language of
// that moment.
const EnumTable<CommandPackage>& enum_table(CommandPackage) {
    using enum CommandPackage;
    static const EnumTable<CommandPackage> table{AAC,
                                                 {{AAC, "aac", N_("Alternative and augmentative communication (AAC)")},
                                                  {PAGES, "pages", N_("Pages")},
                                                  {NOTES, "notes", N_("Notes")},
                                                  {MULTIMEDIA, "multimedia", N_("Multimedia")},
                                                  {APPS, "apps", N_("Applications")},
                                                  {ANDROID, "android", N_("Android")},
                                                  {ANSWERS, "answers", N_("Answers")},
                                                  {MISC, "misc", N_("Miscellaneous")}}};
    return table;
}

// Packages without a case of their own use the table's label, such as "Pages".
const char* command_package_name_short(CommandPackage package) {
    switch (package) {
    case CommandPackage::AAC: return N_("Communication (AAC)");
    case CommandPackage::MISC: return N_("Misc.");
    default: return enum_label(package);
    }
}

} // namespace koralu
