// Follows a dragged row in the vector behind its list.
#pragma once

#include <vector>

namespace koralu {

template <class T> std::vector<T> reordered(std::vector<T> items, int from, int to) {
    T moved = std::move(items.at(from));
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, std::move(moved));
    return items;
}

} // namespace koralu
