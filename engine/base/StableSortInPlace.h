#pragma once
#include <algorithm>

namespace mg {

// Sorts [first, last) by less, keeping the order of equal elements, without
// the buffer std::stable_sort takes.
template <class It, class Less>
void stableSortInPlace(It first, It last, Less less) {
    for (It it = first; it != last; ++it) std::rotate(std::upper_bound(first, it, *it, less), it, it + 1);
}

}  // namespace mg
