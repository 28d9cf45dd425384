/*
 * Sends each log line to standard output, the capture buffer and the registered observers, in that
 * order. log formats a printf-style message first; the logsink functions switch these outputs and
 * manage the buffer and the observer list. All of it is file-level state with no locking.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace mg {
namespace {
bool g_echo = true;
bool g_capture = false;
std::vector<std::string> g_lines;
using Observer = void (*)(const std::string&);
std::vector<Observer> g_observers;
}  // namespace

void logLine(const std::string& line) {
    if (g_echo) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (g_capture) g_lines.push_back(line);
    // A copy: an observer may add or remove observers.
    if (!g_observers.empty()) {
        const std::vector<Observer> observers = g_observers;
        for (Observer observer : observers) observer(line);
    }
}

void log(const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    // A second copy of the arguments: the first list is used up by the first vsnprintf and is
    // needed again when the text is longer than the stack buffer.
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    // A formatting error logs nothing.
    if (n < 0) {
        va_end(again);
        return;
    }
    if (static_cast<size_t>(n) < sizeof small) {
        va_end(again);
        logLine(std::string(small, static_cast<size_t>(n)));
        return;
    }
    // One extra byte for the terminator vsnprintf writes, dropped by the resize after it; n of 600
    // gives a 601-byte buffer.
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(&big[0], big.size(), format, again);
    va_end(again);
    big.resize(static_cast<size_t>(n));
    logLine(big);
}

namespace logsink {
void setEcho(bool on) { g_echo = on; }
void setCapture(bool on) { g_capture = on; }
bool capturing() { return g_capture; }
const std::vector<std::string>& lines() { return g_lines; }
void clear() { g_lines.clear(); }
void addObserver(Observer observer) {
    if (observer && std::find(g_observers.begin(), g_observers.end(), observer) == g_observers.end())
        g_observers.push_back(observer);
}
void removeObserver(Observer observer) {
    g_observers.erase(std::remove(g_observers.begin(), g_observers.end(), observer), g_observers.end());
}
}  // namespace logsink

}  // namespace mg
