/*
 * Converts between bytes and base64 text. Encoding packs each three bytes into four alphabet
 * characters, and '=' fills out a short last group. Decoding gathers six bits per character into
 * 24-bit groups, giving three bytes per four characters and one or two bytes for a trailing
 * partial group.
 */
#include "engine/base/Base64.h"

namespace mg {

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
}  // namespace

bool Base64::decode(const char* text, size_t length, std::vector<unsigned char>& out, size_t maxBytes) {
    out.clear();
    // A null text succeeds only for zero length, and gives no bytes.
    if (!text) return length == 0;
    // Every four characters give at most three bytes: the bound holds before anything grows.
    if (length / 4 * 3 > maxBytes + 3) return false;
    out.reserve(length / 4 * 3 + 3);
    unsigned int bits = 0;
    int count = 0;
    size_t padding = 0;
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = sextet(c);
        // Any alphabet character after an '=' fails, so padding can only end the text.
        if (value < 0 || padding) {
            out.clear();
            return false;
        }
        bits = (bits << 6) | static_cast<unsigned int>(value);
        if (++count == 4) {
            out.push_back(static_cast<unsigned char>(bits >> 16));
            out.push_back(static_cast<unsigned char>(bits >> 8));
            out.push_back(static_cast<unsigned char>(bits));
            bits = 0;
            count = 0;
        }
    }
    // A lone trailing character carries only six bits, which is not enough for a byte.
    if (count == 1 || padding > 2) {
        out.clear();
        return false;
    }
    // Two trailing characters hold 12 bits, and the top 8 form one byte. Three hold 18 bits,
    // giving two bytes with the low 2 bits dropped.
    if (count == 2) out.push_back(static_cast<unsigned char>(bits >> 4));
    if (count == 3) {
        out.push_back(static_cast<unsigned char>(bits >> 10));
        out.push_back(static_cast<unsigned char>(bits >> 2));
    }
    // The early bound counts whitespace and allows slack, so the exact decoded size is checked
    // here.
    if (out.size() > maxBytes) {
        out.clear();
        return false;
    }
    return true;
}

std::string Base64::encode(const unsigned char* bytes, size_t size) {
    std::string text;
    // Four characters per started group of three: 4 bytes reserve 8, and the last group is padded
    // with "==".
    text.reserve((size + 2) / 3 * 4);
    for (size_t i = 0; i < size; i += 3) {
        unsigned int bits = static_cast<unsigned int>(bytes[i]) << 16;
        if (i + 1 < size) bits |= static_cast<unsigned int>(bytes[i + 1]) << 8;
        if (i + 2 < size) bits |= bytes[i + 2];
        text += kAlphabet[(bits >> 18) & 63];
        text += kAlphabet[(bits >> 12) & 63];
        text += i + 1 < size ? kAlphabet[(bits >> 6) & 63] : '=';
        text += i + 2 < size ? kAlphabet[bits & 63] : '=';
    }
    return text;
}

}  // namespace mg
