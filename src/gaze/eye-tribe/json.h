// Reads JSON of which nothing can be assumed: a value of the wrong kind counts as missing.
#pragma once

#include <json-glib/json-glib.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace koralu {

class Json {
public:
    // Missing if the text does not parse.
    static Json parse(std::string_view text);

    bool is_object() const { return node_ && JSON_NODE_HOLDS_OBJECT(node_.get()); }
    Json operator[](const char* member) const;
    std::vector<Json> elements() const;

    std::string text() const;
    std::optional<double> number() const;

    // These leave `value` alone if there is nothing for it. A fraction is cut off for an `int`.
    void read(bool& value) const;
    void read(double& value) const;
    void read(int& value) const;

private:
    explicit Json(JsonNode* node = nullptr);
    bool holds(GType type) const { return node_ && json_node_get_value_type(node_.get()) == type; }

    std::shared_ptr<JsonNode> node_;
};

} // namespace koralu
