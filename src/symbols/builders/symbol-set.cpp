/*
 * Splits keyword fields, keeping order and repeats: "a;;b;a" gives a, b, a.
 */
#include "symbols/builders/symbol-set.h"

#include "base/text.h"

namespace koralu {

std::vector<std::string> split_keywords(std::string_view text) {
    auto keywords = string_split(text, ';');
    std::erase(keywords, "");
    return keywords;
}

} // namespace koralu
