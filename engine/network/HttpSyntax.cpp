/*
 * Stateless string checks: each function reads its argument once and returns a verdict, or for
 * urlScheme the scheme in lower case, so callers may use them in any order.
 */
#include "engine/network/HttpSyntax.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace mg {
namespace network {

bool isHttpToken(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        // The range test runs first, so NUL never reaches strchr, whose terminator it would match;
        // bytes above 126 fail it whether char is signed or not.
        return c > 32 && c < 127 && !std::strchr("()<>@,;:\\\"/[]?={}", c);
    });
}

// The explicit length puts NUL in the set; a plain literal would end at it.
bool isHeaderValue(const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos; }

bool hasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 32 || u == 127;
    });
}

std::string urlScheme(const std::string& url) {
    const size_t colon = url.find(':');
    // "Ws:x" gives "ws"; ":x", "1ws:x" and, through the loop below, "a/b:c" give an empty scheme.
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return "";
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return "";
        c = static_cast<char>(std::tolower(u));
    }
    return scheme;
}

}  // namespace network
}  // namespace mg
