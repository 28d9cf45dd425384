#pragma once
// Checks of texts that scripts hand to the network clients, so that nothing
// they pass can change the shape of what goes on the wire.
#include <string>

namespace mg {
namespace network {

// An HTTP token (a header name, a method, a WebSocket protocol): one or more
// visible characters other than the separators ()<>@,;:\"/[]?={} .
bool isHttpToken(const std::string& text);
// A header value that stays on its line: no CR, LF or NUL.
bool isHeaderValue(const std::string& text);
// A control character (0 to 31, or 127) anywhere in the text.
bool hasControlCharacter(const std::string& text);
// The scheme of a URL in lower case; empty when the URL has none.
std::string urlScheme(const std::string& url);

}  // namespace network
}  // namespace mg
