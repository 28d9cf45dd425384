// GCC 12 warns about members inside <regex> at -O1 (maybe-uninitialized); the
// warning comes from the library's own code, so it is off for this file only.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "engine/base/NamePattern.h"

#include <regex>

namespace mg {

struct NamePattern::Compiled {
    std::regex expression;
};

namespace {

// The expression engine recurses once per term when it compiles and once per
// character when it matches: a longer pattern or name could use up the stack.
constexpr size_t kMaxLength = 1024;

}  // namespace

bool NamePattern::compile(const std::string& text) {
    if (text.size() > kMaxLength) {
        _compiled.reset();
        return false;
    }
    try {
        _compiled = std::make_shared<Compiled>(Compiled{std::regex(text)});
        return true;
    } catch (const std::regex_error&) {
        _compiled.reset();
        return false;
    }
}

bool NamePattern::matches(const std::string& name) const {
    return _compiled && name.size() <= kMaxLength && std::regex_match(name, _compiled->expression);
}

}  // namespace mg
