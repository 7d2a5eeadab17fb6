/*
 * Wraps parsed JSON nodes so that a lookup that finds nothing gives an empty object instead of an
 * error, and lookups can be chained without checks in between. Parsing yields the root, indexing
 * and listing yield further nodes, and the readers turn a node into a C++ value. Each non-empty
 * object shares ownership of its node, so a child can outlive the parser.
 */
#include "gaze/eye-tribe/json.h"

#include "base/scope.h"

#include <algorithm>
#include <climits>

namespace koralu {

Json::Json(JsonNode* node) {
    if (node)
        node_.reset(json_node_ref(node), json_node_unref);
}

Json Json::parse(std::string_view text) {
    // The parser recurses without a limit, so endless brackets would overflow the stack.
    constexpr int MAX_BRACKETS = 1000;
    // Brackets inside strings count too, so the limit errs towards refusing.
    if (text.empty() || std::ranges::count_if(text, [](char c) { return c == '[' || c == '{'; }) > MAX_BRACKETS)
        return Json();
    const Handle<JsonParser, g_object_unref> parser(json_parser_new());
    if (!json_parser_load_from_data(parser.get(), text.data(), std::ssize(text), nullptr))
        return Json();
    // The root gets its own reference before the parser is released on return.
    return Json(json_parser_get_root(parser.get()));
}

Json Json::operator[](const char* member) const {
    return Json(is_object() ? json_object_get_member(json_node_get_object(node_.get()), member) : nullptr);
}

std::vector<Json> Json::elements() const {
    std::vector<Json> elements;
    if (node_ && JSON_NODE_HOLDS_ARRAY(node_.get())) {
        JsonArray* array = json_node_get_array(node_.get());
        for (guint i = 0; i < json_array_get_length(array); ++i)
            elements.push_back(Json(json_array_get_element(array, i)));
    }
    return elements;
}

std::string Json::text() const {
    return holds(G_TYPE_STRING) ? json_node_get_string(node_.get()) : "";
}

std::optional<double> Json::number() const {
    // Whole numbers count as well: 5 gives 5.0.
    if (holds(G_TYPE_INT64) || holds(G_TYPE_DOUBLE))
        return json_node_get_double(node_.get());
    return {};
}

void Json::read(bool& value) const {
    if (holds(G_TYPE_BOOLEAN))
        value = json_node_get_boolean(node_.get());
}

void Json::read(double& value) const {
    value = number().value_or(value);
}

// A real number is clamped before the cast, which is undefined beyond the range of int: 1e12 gives
// INT_MAX, and -2.7 gives -2.
void Json::read(int& value) const {
    if (holds(G_TYPE_INT64))
        value = static_cast<int>(json_node_get_int(node_.get()));
    else if (const auto real = number())
        value = static_cast<int>(std::clamp<double>(*real, INT_MIN, INT_MAX));
}

} // namespace koralu
