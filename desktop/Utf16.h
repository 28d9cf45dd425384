#pragma once
#include <cstddef>
#include <string>

namespace desktop {

// Length of UTF-8 text in UTF-16 units, the measure of the desktop's text buffers.
inline size_t utf16Length(const std::string& text) {
    size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++units;  // a lead byte starts a character
        if ((c & 0xF8) == 0xF0) ++units;  // four-byte characters take a surrogate pair
    }
    return units;
}

}  // namespace desktop
