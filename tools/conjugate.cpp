// Reads lines of language code, verb and tense id, separated by tabs, and prints the six forms of each.
#include "base/text.h"
#include "language/conjugation/conjugation.h"

#include <iostream>

using namespace koralu;

namespace {

template <TabledEnum E> bool is_code(const std::string& text) {
    return text == enum_code(enum_from_code<E>(text));
}

} // namespace

int main() {
    Conjugation conjugation;
    int status = EXIT_SUCCESS;
    for (std::string line; std::getline(std::cin, line);) {
        const auto fields = string_split(string_trim(line), '\t');
        std::vector<std::string> forms;
        if (fields.size() == 3 && is_code<I18nLang>(fields[0]) && is_code<ConjugationTense>(fields[2])) {
            conjugation.tense = enum_from_code<ConjugationTense>(fields[2]);
            for (const auto& number : enum_rows<ConjugationNumber>()) {
                for (const auto& person : enum_rows<ConjugationPerson>()) {
                    conjugation.number = number.value;
                    conjugation.person = person.value;
                    forms.push_back(conjugation.conjugate(enum_from_code<I18nLang>(fields[0]), fields[1]));
                }
            }
        } else {
            std::cerr << "Not a language, a verb and a tense: " << line << '\n';
            status = EXIT_FAILURE;
        }
        // A bad line is answered too, so that input and output stay in step.
        std::cout << string_join(forms, "\t") << '\n';
    }
    return status;
}
