#include "desktop/TerminalLauncher.h"

#include "desktop/Process.h"
#include "desktop/SystemError.h"

namespace desktop {
namespace {
std::vector<std::string>& terminal() {
    static std::vector<std::string> prefix{"x-terminal-emulator", "-e"};
    return prefix;
}

// A fixed script: the command comes in as its positional arguments and is run
// as they are, never read as shell text; a shell then keeps the window open.
const char kRunThenStay[] = "\"$@\"; exec \"${SHELL:-/bin/sh}\"";
}  // namespace

void TerminalLauncher::setTerminal(std::vector<std::string> prefix) { terminal() = std::move(prefix); }

const std::vector<std::string>& TerminalLauncher::getTerminal() { return terminal(); }

bool TerminalLauncher::open(const std::vector<std::string>& command) {
    if (command.empty() || command.front().empty()) {
        setLastError(errc::InvalidParameter);
        return false;
    }
    std::vector<std::string> argv = terminal();
    argv.insert(argv.end(), {"/bin/sh", "-c", kRunThenStay, "sh"});
    argv.insert(argv.end(), command.begin(), command.end());
    Process process;
    return process.spawn(argv, -1, -1, -1, false);
}

}  // namespace desktop
