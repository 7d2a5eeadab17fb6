// The text format of all the program's structured files: groups of key=value lines.
#pragma once

#include "base/files.h"
#include "base/scope.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <unordered_map>

namespace koralu {

// A getter gives its fallback for a missing group, a missing key and a value of the wrong form, without a word.
class KeyFile {
public:
    using Name = const std::string&;

    KeyFile();
    // An empty file but for the format version, with which every file of ours begins.
    static KeyFile versioned();
    static std::optional<KeyFile> parse(std::string_view text);
    static std::optional<KeyFile> load(const Path& path);

    std::string to_data() const;
    [[nodiscard]] bool save(const Path& path, FileAccess access = FileAccess::USUAL) const;

    bool has_group(Name group) const;
    bool has_key(Name group, Name key) const;
    std::vector<std::string> groups() const;
    std::size_t n_groups() const;
    std::vector<std::string> keys(Name group) const;

    int get_int(Name group, Name key, int fallback) const;
    std::int64_t get_int64(Name group, Name key, std::int64_t fallback) const;
    // Infinity and "nan" count as malformed.
    double get_double(Name group, Name key, double fallback) const;
    bool get_bool(Name group, Name key, bool fallback) const;
    std::string get_string(Name group, Name key, const std::string& fallback = {}) const;
    std::string get_locale_string(Name group, Name key, Name locale, const std::string& fallback = {}) const;
    std::vector<std::string> get_string_list(Name group, Name key) const;

    void set_int(Name group, Name key, std::int64_t value);
    void set_double(Name group, Name key, double value);
    void set_bool(Name group, Name key, bool value);
    void set_string(Name group, Name key, const std::string& value);
    void set_string_list(Name group, Name key, const std::vector<std::string>& values);
    void remove_key(Name group, Name key);

private:
    Handle<GKeyFile, g_key_file_unref> file_;
};

// The name of the `number`th group of a kind, counted from 1: "Page3".
inline std::string numbered_group(const std::string& kind, std::size_t number) {
    return kind + std::to_string(number);
}

// The numbered groups that a file holds, found in one pass. A count that a file stores then costs nothing for the
// numbers that have no group, however large it is.
class NumberedGroups {
public:
    explicit NumberedGroups(const KeyFile& file);

    // The numbers from 1 to `count` that have a group of the kind, in order.
    std::span<const int> present(const std::string& kind, int count) const;

private:
    std::unordered_map<std::string, std::vector<int>> numbers_; // Sorted, by kind.
};

// Where a missing group stands for an item with no keys: the numbers from 1 to `count`. But a count beyond the file's
// number of groups is not believed, and then only the numbers that have a group are listed.
std::vector<int> listed_numbers(const KeyFile& file, const std::string& kind, int count);

} // namespace koralu
