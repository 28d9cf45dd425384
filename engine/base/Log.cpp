#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace mg {
namespace {
bool g_echo = true;
bool g_capture = false;
std::vector<std::string> g_lines;
void (*g_observer)(const std::string&) = nullptr;
}  // namespace

void logLine(const std::string& line) {
    if (g_echo) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (g_capture) g_lines.push_back(line);
    if (g_observer) g_observer(line);
}

void log(const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) {
        va_end(again);
        return;
    }
    if (static_cast<size_t>(n) < sizeof small) {
        va_end(again);
        logLine(std::string(small, static_cast<size_t>(n)));
        return;
    }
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
void setObserver(void (*observer)(const std::string& line)) { g_observer = observer; }
}  // namespace logsink

}  // namespace mg
