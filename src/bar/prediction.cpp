#include "bar/prediction.h"

#include "language/dictionary.h"

#include <algorithm>

namespace koralu {

Prediction predict(const Dictionary& dictionary, const std::string& typed, int n_cells, bool may_add) {
    Prediction prediction;
    prediction.words = dictionary.search(typed);
    if (!may_add || typed.size() <= 2 || Dictionary::holds(prediction.words, typed))
        return prediction;

    // The offer follows the last word. Where the words just fill the cells it takes the last, if that leaves one.
    prediction.word_to_add = typed;
    if (const int n_words = static_cast<int>(prediction.words.size()); n_words != n_cells)
        prediction.word_to_add_index = n_words;
    else if (n_cells > 1)
        prediction.word_to_add_index = n_words - 1;
    return prediction;
}

} // namespace koralu
