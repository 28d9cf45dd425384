/*
 * Splits one argument string into separate arguments in a single left-to-right pass. The pass
 * tracks whether an argument has begun and whether it is inside double quotes, and reads each run
 * of backslashes as a whole, because what the run means depends on the character after it.
 */
#include "desktop/CommandLine.h"

namespace desktop {

std::vector<std::string> CommandLine::split(const std::string& text) {
    std::vector<std::string> args;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        char c = text[i];
        if (!quoted && (c == ' ' || c == '\t')) {
            // An argument is pushed only once something has started it, so runs of blanks add
            // nothing, while a pair of empty quotes still yields an empty argument.
            if (inArgument) {
                args.push_back(std::move(current));
                current.clear();
                inArgument = false;
            }
            ++i;
            continue;
        }
        inArgument = true;
        if (c == '\\') {
            size_t slashes = 0;
            while (i < n && text[i] == '\\') {
                ++slashes;
                ++i;
            }
            // Example: three backslashes and then a quote give one backslash and a literal quote.
            // Two backslashes give one backslash, and the quote then toggles quoting on the next
            // pass.
            if (i < n && text[i] == '"') {
                current.append(slashes / 2, '\\');
                if (slashes % 2) {
                    current.push_back('"');
                    ++i;
                }
            } else {
                current.append(slashes, '\\');
            }
            continue;
        }
        if (c == '"') {
            // Only inside quotes does a doubled quote give one literal quote, and quoting stays
            // on.
            if (quoted && i + 1 < n && text[i + 1] == '"') {
                current.push_back('"');
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        current.push_back(c);
        ++i;
    }
    if (inArgument) args.push_back(std::move(current));
    return args;
}

}  // namespace desktop
