/*
 * Looks up irregular forms in a key file with a group for each verb and a list for each tense. A
 * missing or empty entry gives nothing, which leaves the form to the caller's rules.
 */
#include "language/conjugation/irregular-verbs.h"

namespace koralu {

IrregularVerbs::IrregularVerbs(const Path& file) {
    if (auto table = KeyFile::load(file))
        table_ = *std::move(table);
    else
        g_printerr("Cannot read the irregular verbs in %s\n", file.c_str());
}

std::optional<std::string> IrregularVerbs::form(const std::string& verb, VerbForm form, ConjugationTense tense) const {
    auto index = static_cast<std::size_t>(form);
    if (tense == ConjugationTense::PARTICIPLE || tense == ConjugationTense::GERUND)
        index = 0;
    else if (tense == ConjugationTense::IMPERATIVE) // Its list has no first singular, for which the third stands in.
        index = form == VerbForm::I ? 1 : index - 1;

    const auto forms = table_.get_string_list(verb, enum_code(tense));
    if (index >= forms.size() || forms[index].empty())
        return std::nullopt;
    return forms[index];
}

} // namespace koralu
