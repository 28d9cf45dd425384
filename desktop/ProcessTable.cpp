/*
 * Builds a parent-to-child map by reading the stat file of each numeric /proc entry; processes
 * that vanish meanwhile or cannot be parsed are left out.
 */
#include "desktop/ProcessTable.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace desktop {

std::multimap<pid_t, pid_t> childrenByParent() {
    std::multimap<pid_t, pid_t> children;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const pid_t pid = std::atoi(entry.path().filename().c_str());
        if (pid <= 0) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (name) state ppid ...; the name may hold blanks and parentheses.
        const size_t close = line.rfind(')');
        // The parent id starts four characters past the last ')': a space, the state letter, then
        // a space. So "12 (a b) S 1" gives parent 1.
        if (close == std::string::npos || close + 4 >= line.size()) continue;
        children.emplace(std::atoi(line.c_str() + close + 4), pid);
    }
    return children;
}

}  // namespace desktop
