/*
 * Reads and writes lists of words in one format, in which the reader drops the first line unseen
 * and the writer therefore puts a header there.
 */
#include "language/word-file.h"

#include <glib.h>

#include <sstream>

namespace koralu {

std::optional<std::vector<std::string>> read_word_file(const Path& path) {
    std::vector<std::string> words;
    if (!file_exists(path))
        return words;
    auto contents = read_file(path);
    if (!contents) {
        g_print("Cannot read the words in %s\n", path.c_str());
        return std::nullopt;
    }

    std::istringstream lines(*std::move(contents));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // getline takes off only the newline, so words from a file with CRLF line ends would keep
        // a carriage return.
        if (line.ends_with('\r'))
            line.pop_back();
        words.push_back(line);
    }
    return words;
}

bool write_user_word_file(const Path& path, std::span<const std::string> words) {
    std::string contents = "[user]\n";
    for (const std::string& word : words)
        contents += word + '\n';
    return make_folder(path.parent_path()) && util_set_file_contents(path, contents);
}

} // namespace koralu
