#include "desktop/ConsoleTextDecoder.h"

namespace desktop {
namespace {

const char kReplacement[] = "\xEF\xBF\xBD";

// Length of the valid sequence at p (1 to 4), 0 when the bytes there are
// not valid UTF-8, -1 when they are a valid start that the data cuts short.
int sequenceLength(const unsigned char* p, size_t left) {
    unsigned char c = p[0];
    if (c < 0x80) return 1;
    int length;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) lo = 0xA0;  // no overlong forms
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if (static_cast<size_t>(i) >= left) return -1;
        unsigned char b = p[i];
        if (i == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return 0;
    }
    return length;
}

}  // namespace

void ConsoleTextDecoder::decode(const char* bytes, size_t size, std::string& out) {
    std::string data;
    const char* begin = bytes;
    if (!_pending.empty()) {
        data = std::move(_pending);
        data.append(bytes, size);
        _pending.clear();
        begin = data.data();
        size = data.size();
    }
    auto p = reinterpret_cast<const unsigned char*>(begin);
    size_t i = 0;
    while (i < size) {
        int length = sequenceLength(p + i, size - i);
        if (length < 0) {
            _pending.assign(begin + i, size - i);
            return;
        }
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        out.append(begin + i, static_cast<size_t>(length));
        i += static_cast<size_t>(length);
    }
}

void ConsoleTextDecoder::finish(std::string& out) {
    if (!_pending.empty()) out += kReplacement;
    _pending.clear();
}

}  // namespace desktop
