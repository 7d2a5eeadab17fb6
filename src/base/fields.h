// Reading, writing, copying and watching an object through the one list of its fields.
//
// A class lists its stored properties once, in the order of its file:
//
//     static void each_field(auto visit) {
//         visit("bg_color", &PageStyle::bg_color);
//         visit("border", &PageStyle::border, within(0, 1000));
//     }
//
// A type can be stored once it has a `read_value` and a `write_value`, here or beside its own declaration.
#pragma once

#include "base/connections.h"
#include "base/enum-table.h"
#include "base/key-file.h"

namespace koralu {

// A key of the group that the caller names, or `FieldKey{"Group", "key"}` in a file whose groups are fixed.
struct FieldKey {
    FieldKey(const char* key) : key(key) {}
    FieldKey(const char* group, const char* key) : group(group), key(key) {}

    const char* group = nullptr;
    const char* key;
};

struct FieldPlace {
    std::string group;
    std::string key;
};

// A field's optional third argument: a stored value outside these bounds is malformed.
template <class T> constexpr auto within(T lowest, T highest) {
    return [=](T value) { return lowest <= value && value <= highest; };
}

// Each `read_value` leaves `value` as it is when the key is missing or malformed.
inline void read_value(const KeyFile& file, const FieldPlace& at, bool& value) {
    value = file.get_bool(at.group, at.key, value);
}
inline void read_value(const KeyFile& file, const FieldPlace& at, int& value) {
    value = file.get_int(at.group, at.key, value);
}
inline void read_value(const KeyFile& file, const FieldPlace& at, std::int64_t& value) {
    value = file.get_int64(at.group, at.key, value);
}
inline void read_value(const KeyFile& file, const FieldPlace& at, double& value) {
    value = file.get_double(at.group, at.key, value);
}
inline void read_value(const KeyFile& file, const FieldPlace& at, std::string& value) {
    value = file.get_string(at.group, at.key, value);
}
inline void read_value(const KeyFile& file, const FieldPlace& at, unsigned& value) {
    value = file.get_int(at.group, at.key, value);
}
inline void read_value(const KeyFile& file, const FieldPlace& at, Path& value) {
    value = file.get_string(at.group, at.key, value);
}
inline void read_value(const KeyFile& file, const FieldPlace& at, std::vector<std::string>& value) {
    if (file.has_key(at.group, at.key))
        value = file.get_string_list(at.group, at.key);
}
// A code that the enumeration lacks gives its fallback.
template <TabledEnum E> void read_value(const KeyFile& file, const FieldPlace& at, E& value) {
    value = enum_from_code<E>(file.get_string(at.group, at.key, enum_code(value)));
}

inline void write_value(KeyFile& file, const FieldPlace& at, bool value) {
    file.set_bool(at.group, at.key, value);
}
inline void write_value(KeyFile& file, const FieldPlace& at, std::signed_integral auto value) {
    file.set_int(at.group, at.key, value);
}
inline void write_value(KeyFile& file, const FieldPlace& at, double value) {
    file.set_double(at.group, at.key, value);
}
inline void write_value(KeyFile& file, const FieldPlace& at, const std::string& value) {
    file.set_string(at.group, at.key, value);
}
inline void write_value(KeyFile& file, const FieldPlace& at, unsigned value) {
    file.set_int(at.group, at.key, static_cast<int>(value));
}
inline void write_value(KeyFile& file, const FieldPlace& at, const std::vector<std::string>& value) {
    file.set_string_list(at.group, at.key, value);
}
inline void write_value(KeyFile& file, const FieldPlace& at, TabledEnum auto value) {
    file.set_string(at.group, at.key, enum_code(value));
}

template <class T> void load_fields(T& object, const auto& file, const std::string& group = {}) {
    T::each_field([&](FieldKey name, auto field, auto... is_valid) {
        auto value = (object.*field)();
        read_value(file, FieldPlace{name.group ? name.group : group, name.key}, value);
        if ((is_valid(value) && ...))
            object.*field = std::move(value);
    });
}

template <class T> void save_fields(const T& object, auto& file, const std::string& group = {}) {
    T::each_field([&](FieldKey name, auto field, auto...) {
        write_value(file, FieldPlace{name.group ? name.group : group, name.key}, (object.*field)());
    });
}

template <class T> void copy_fields(T& to, const T& from) {
    T::each_field([&](FieldKey, auto field, auto...) { to.*field = from.*field; });
}

} // namespace koralu
