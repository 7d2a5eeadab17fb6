#include "base/key-file.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace koralu {
namespace {

using Name = KeyFile::Name;

template <class T>
T get(T (*getter)(GKeyFile*, const char*, const char*, GError**), GKeyFile* file, Name group, Name key,
      std::type_identity_t<T> fallback) {
    GError* error = nullptr;
    const T value = getter(file, group.c_str(), key.c_str(), &error);
    const Handle<GError, g_error_free> failure(error);
    return failure ? fallback : value;
}

std::vector<std::string> take_strings(char** list) {
    const Handle<char*, g_strfreev> owner(list);
    return {list, list + (list ? g_strv_length(list) : 0)};
}

} // namespace

KeyFile::KeyFile() : file_(g_key_file_new()) {}

KeyFile KeyFile::versioned() {
    KeyFile file;
    file.set_string("File", "format_version", "1");
    return file;
}

std::optional<KeyFile> KeyFile::parse(std::string_view text) {
    KeyFile file;
    if (!text.empty() &&
        !g_key_file_load_from_data(file.file_.get(), text.data(), text.size(), G_KEY_FILE_KEEP_TRANSLATIONS, nullptr))
        return std::nullopt;
    return file;
}

std::optional<KeyFile> KeyFile::load(const Path& path) {
    const auto text = read_file(path);
    return text ? parse(*text) : std::nullopt;
}

std::string KeyFile::to_data() const {
    return take_string(g_key_file_to_data(file_.get(), nullptr, nullptr));
}

bool KeyFile::save(const Path& path, FileAccess access) const {
    return util_set_file_contents(path, to_data(), access);
}

bool KeyFile::has_group(Name group) const {
    return g_key_file_has_group(file_.get(), group.c_str());
}

bool KeyFile::has_key(Name group, Name key) const {
    return g_key_file_has_key(file_.get(), group.c_str(), key.c_str(), nullptr);
}

std::vector<std::string> KeyFile::groups() const {
    return take_strings(g_key_file_get_groups(file_.get(), nullptr));
}

std::size_t KeyFile::n_groups() const {
    gsize count = 0;
    g_strfreev(g_key_file_get_groups(file_.get(), &count));
    return count;
}

std::vector<std::string> KeyFile::keys(Name group) const {
    return take_strings(g_key_file_get_keys(file_.get(), group.c_str(), nullptr, nullptr));
}

int KeyFile::get_int(Name group, Name key, int fallback) const {
    return get(g_key_file_get_integer, file_.get(), group, key, fallback);
}

std::int64_t KeyFile::get_int64(Name group, Name key, std::int64_t fallback) const {
    return get(g_key_file_get_int64, file_.get(), group, key, fallback);
}

double KeyFile::get_double(Name group, Name key, double fallback) const {
    const double value = get(g_key_file_get_double, file_.get(), group, key, fallback);
    return std::isfinite(value) ? value : fallback;
}

bool KeyFile::get_bool(Name group, Name key, bool fallback) const {
    return get(g_key_file_get_boolean, file_.get(), group, key, fallback);
}

std::string KeyFile::get_string(Name group, Name key, const std::string& fallback) const {
    char* value = g_key_file_get_string(file_.get(), group.c_str(), key.c_str(), nullptr);
    return value ? take_string(value) : fallback;
}

std::string KeyFile::get_locale_string(Name group, Name key, Name locale, const std::string& fallback) const {
    char* value = g_key_file_get_locale_string(file_.get(), group.c_str(), key.c_str(), locale.c_str(), nullptr);
    return value ? take_string(value) : fallback;
}

std::vector<std::string> KeyFile::get_string_list(Name group, Name key) const {
    return take_strings(g_key_file_get_string_list(file_.get(), group.c_str(), key.c_str(), nullptr, nullptr));
}

void KeyFile::set_int(Name group, Name key, std::int64_t value) {
    g_key_file_set_value(file_.get(), group.c_str(), key.c_str(), std::to_string(value).c_str());
}

void KeyFile::set_double(Name group, Name key, double value) {
    g_key_file_set_double(file_.get(), group.c_str(), key.c_str(), value);
}

void KeyFile::set_bool(Name group, Name key, bool value) {
    g_key_file_set_boolean(file_.get(), group.c_str(), key.c_str(), value);
}

void KeyFile::set_string(Name group, Name key, const std::string& value) {
    g_key_file_set_string(file_.get(), group.c_str(), key.c_str(), value.c_str());
}

void KeyFile::set_string_list(Name group, Name key, const std::vector<std::string>& values) {
    std::vector<const char*> texts;
    for (const std::string& value : values)
        texts.push_back(value.c_str());
    g_key_file_set_string_list(file_.get(), group.c_str(), key.c_str(), texts.data(), texts.size());
}

void KeyFile::remove_key(Name group, Name key) {
    g_key_file_remove_key(file_.get(), group.c_str(), key.c_str(), nullptr);
}

NumberedGroups::NumberedGroups(const KeyFile& file) {
    for (const std::string& group : file.groups()) {
        // As `numbered_group` writes it: digits at the end, without a leading zero.
        const std::size_t digits = group.size() - (group.find_last_not_of("0123456789") + 1);
        const std::size_t start = group.size() - digits;
        if (digits == 0 || digits > 9 || group[start] == '0')
            continue;
        numbers_[group.substr(0, start)].push_back(std::stoi(group.substr(start)));
    }
    for (auto& [kind, numbers] : numbers_)
        std::ranges::sort(numbers);
}

std::span<const int> NumberedGroups::present(const std::string& kind, int count) const {
    const auto found = numbers_.find(kind);
    if (found == numbers_.end())
        return {};
    const std::vector<int>& numbers = found->second;
    return {numbers.begin(), std::ranges::upper_bound(numbers, count)};
}

std::vector<int> listed_numbers(const KeyFile& file, const std::string& kind, int count) {
    if (count < 0 || std::size_t(count) > file.n_groups()) {
        const NumberedGroups groups(file);
        const auto numbers = groups.present(kind, count);
        return {numbers.begin(), numbers.end()};
    }
    std::vector<int> all(count);
    std::iota(all.begin(), all.end(), 1);
    return all;
}

} // namespace koralu
