/*
 * Makes caption contents through the registry: new fixed texts from a string, and whatever kind a
 * cell's group in a board file names, with a fixed text as the fallback.
 */
#include "model/text-content.h"

#include "base/text.h"

namespace koralu {

std::shared_ptr<FixedText> FixedText::create(const std::string& text) {
    // The cast yields null, and the assertion fails, unless the name is registered to a class
    // derived from `FixedText`.
    auto content = std::dynamic_pointer_cast<FixedText>(Registry<TextContent>::create("TextContentStatic"));
    g_assert(content);
    content->text = text;
    return content;
}

std::string FixedText::grammar_description() const {
    const std::string category = _(conjugation_grammar_category_name_short(grammar_category));
    // Only nouns add person and number; lowercasing just that part keeps the category's own
    // capital letter.
    if (grammar_category() != ConjugationGrammarCategory::NOUN)
        return category;
    return category + " " +
           string_lower(string_printf("%s %s %s", _(conjugation_person_name_short(noun_person)), _("Person"),
                                      _(enum_label(noun_number()))));
}

std::shared_ptr<TextContent> text_content_from_file(const BoardBoardFile& file, const std::string& group) {
    // Null here leads to a fixed text, so callers need no null check.
    const auto content = Registry<TextContent>::create(file.key_file.get_string(group, TextContent::TYPE_KEY));
    // The oldest files have no contents, only captions.
    if (!content)
        return FixedText::create(file.key_file.get_string(group, "text"));

    content->load_from_file(file, group);
    // Fixed texts had no language while Spanish was the only one to be conjugated.
    if (auto* fixed = dynamic_cast<FixedText*>(content.get()); fixed && file.key_file.get_string(group, "lang").empty())
        fixed->lang = I18nLang::ES;
    return content;
}

} // namespace koralu
