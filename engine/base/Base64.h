#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace mg {

// Base64 text (the standard alphabet, '=' padding) to bytes. Whitespace is
// skipped; any other character outside the alphabet fails the decoding.
class Base64 {
public:
    // False when the text is not base64 or would decode to more than
    // maxBytes bytes; out then holds nothing.
    static bool decode(const char* text, size_t length, std::vector<unsigned char>& out, size_t maxBytes);
    static std::string encode(const unsigned char* bytes, size_t size);
};

}  // namespace mg
