#pragma once

namespace mg {
namespace ui {

// Whether an enumeration value that came in as a plain number is one of the
// values from first to last.
template <class E>
constexpr bool inRange(E value, E first, E last) {
    return static_cast<int>(value) >= static_cast<int>(first) && static_cast<int>(value) <= static_cast<int>(last);
}

}  // namespace ui
}  // namespace mg
