#pragma once
#include <cstddef>
#include <string>

namespace mg {

// UTF-8 texts counted in characters (code points). A byte that starts no
// character counts as one, so any text has a length.
class Utf8 {
public:
    static size_t length(const std::string& text);
    // Up to count characters from the character at start; empty when start
    // is past the end.
    static std::string substring(const std::string& text, size_t start, size_t count);

private:
    // The byte offset of the character at index, or the text's size.
    static size_t offsetOf(const std::string& text, size_t index);
};

}  // namespace mg
