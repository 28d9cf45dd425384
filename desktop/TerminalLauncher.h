#pragma once
#include <string>
#include <vector>

namespace desktop {

// Runs programs in a terminal window of their own.
class TerminalLauncher {
public:
    // The terminal program and the options that come before the command it
    // runs; {"x-terminal-emulator", "-e"} by default.
    static void setTerminal(std::vector<std::string> prefix);
    static const std::vector<std::string>& getTerminal();
    // Starts the command (program, then its arguments) in a new terminal that
    // stays open with a shell after the program ends. Nothing is waited for.
    static bool open(const std::vector<std::string>& command);
};

}  // namespace desktop
