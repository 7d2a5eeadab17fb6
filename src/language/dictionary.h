// The words that prediction offers: the user's own, newest first, and then those of the language.
#pragma once

#include "base/background-job.h"
#include "base/files.h"
#include "base/i18n.h"
#include "language/word-index.h"

#include <sigc++/sigc++.h>

namespace koralu {

class Dictionary {
public:
    // Forgets the present words at once, and reads the new ones in the background.
    void load(I18nLang lang, const Path& user_file);
    bool loading() const { return job_.running(); }

    // Puts the word first, here and in the user file of the last load, unless either holds it already. A file that
    // cannot be read is left alone; the word is then offered only until the next load.
    void add(const std::string& word);

    // Whether one of the words is this one, whatever the case.
    static bool holds(const std::vector<std::string>& words, const std::string& word);

    // Every word in which each word of the text begins one, whatever the case and with or without its accents, with е
    // taken for ё.
    std::vector<std::string> search(const std::string& text) const;

    // A load has begun or ended, so that a search may give other words.
    sigc::signal<void()> reloaded;

private:
    Path user_file_;
    WordIndex added_; // Since the load, newest first.
    WordIndex loaded_;
    BackgroundJob job_;
};

} // namespace koralu
