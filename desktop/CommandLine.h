#pragma once
#include <string>
#include <vector>

namespace desktop {

// Argument text as one string, the way programs on the desktop receive it.
class CommandLine {
public:
    // Splits the text into arguments by the desktop's rules: blanks and tabs
    // separate arguments outside double quotes; a quote toggles quoting; two
    // quotes inside quotes give one quote; 2n backslashes before a quote give
    // n backslashes, 2n+1 give n and a literal quote; other backslashes are
    // kept as they are.
    static std::vector<std::string> split(const std::string& text);
};

}  // namespace desktop
