#pragma once
#include <memory>
#include <string>

namespace mg {

// A regular expression (ECMAScript syntax) matched against whole names.
class NamePattern {
public:
    // False, and the pattern matches nothing, when text is no valid expression
    // or longer than 1024 characters.
    bool compile(const std::string& text);
    // False for a name longer than 1024 characters.
    bool matches(const std::string& name) const;

private:
    struct Compiled;
    std::shared_ptr<Compiled> _compiled;
};

}  // namespace mg
