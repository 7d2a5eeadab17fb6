// The one place where an enumeration's file codes, labels and fallback stand.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace koralu {

// An enumeration `E` has a table when `const EnumTable<E>& enum_table(E)` is declared beside it.
template <class E> struct EnumTable {
    struct Row {
        E value;
        const char* code;
        const char* label = ""; // Not yet translated.
    };

    E fallback;
    std::vector<Row> rows;

    const Row& row(E value) const {
        const auto found = std::ranges::find(rows, value, &Row::value);
        return found != rows.end() ? *found : row(fallback);
    }
};

template <class E>
concept TabledEnum = requires(E value) {
    enum_table(value);
};

template <TabledEnum E> const auto& enum_rows() {
    return enum_table(E{}).rows;
}

template <TabledEnum E> const char* enum_code(E value) {
    return enum_table(value).row(value).code;
}

template <TabledEnum E> const char* enum_label(E value) {
    return enum_table(value).row(value).label;
}

// Codes are compared exactly; one that the table lacks gives its fallback.
template <TabledEnum E> E enum_from_code(std::string_view code) {
    for (const auto& row : enum_rows<E>())
        if (code == row.code)
            return row.value;
    return enum_table(E{}).fallback;
}

} // namespace koralu
