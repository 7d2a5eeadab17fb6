// What the prediction cells offer for the word that is being typed.
#pragma once

#include <string>
#include <vector>

namespace koralu {

class Dictionary;

struct Prediction {
    std::vector<std::string> words; // In the dictionary's order, and in its case.
    // The typed word, when it may be added to the dictionary, and the index of the prediction cell that offers to.
    std::string word_to_add;
    int word_to_add_index = -1;
};

Prediction predict(const Dictionary& dictionary, const std::string& typed, int n_cells, bool may_add);

} // namespace koralu
