/*
 * Steps through UTF-8 by skipping continuation bytes, so each lead byte or stray byte starts one
 * character; length, offsets and substrings all advance through next.
 */
#include "engine/base/Utf8.h"

namespace mg {
namespace {

// Continuation bytes have their top two bits set to 10, that is 0x80 to 0xBF.
bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The byte after the character that starts at offset.
size_t next(const std::string& text, size_t offset) {
    ++offset;
    while (offset < text.size() && continuation(static_cast<unsigned char>(text[offset]))) ++offset;
    return offset;
}

}  // namespace

size_t Utf8::length(const std::string& text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); offset = next(text, offset)) ++count;
    return count;
}

size_t Utf8::offsetOf(const std::string& text, size_t index) {
    size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) offset = next(text, offset);
    return offset;
}

std::string Utf8::substring(const std::string& text, size_t start, size_t count) {
    const size_t from = offsetOf(text, start);
    if (from >= text.size()) return "";
    size_t to = from;
    // Stops at the text's end, so a count past it takes the rest: "abc" from 1 with count 10 gives
    // "bc".
    for (; count > 0 && to < text.size(); --count) to = next(text, to);
    return text.substr(from, to - from);
}

}  // namespace mg
