// A draft of the user's dictionary.
#pragma once

#include "base/files.h"
#include "base/property.h"

#include <gtkmm/window.h>

namespace koralu {

class UserWords {
public:
    explicit UserWords(Path file);

    const Property<std::vector<std::string>>& words() const { return words_; }
    // False, and nothing is added, if the word is there already in whatever case.
    bool add(const std::string& word);
    void remove(int index);
    // The order is saved along with other changes, but is no reason to save.
    void move(int from, int to);

    // If words were added or removed. A file that could not be read is left alone. The user is told of a failure.
    void save(Gtk::Window* parent) const;

private:
    Path file_;
    Property<std::vector<std::string>> words_;
    bool readable_ = false;
    bool modified_ = false;
};

} // namespace koralu
