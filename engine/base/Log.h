#pragma once
#include <string>
#include <vector>

namespace mg {

// One log line through the engine's log. Lines go to standard output and,
// while a capture is on, into memory where tests can read them.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);

namespace logsink {
void setEcho(bool on);           // write lines to standard output (default on)
void setCapture(bool on);        // keep lines in memory
bool capturing();
const std::vector<std::string>& lines();
void clear();
// Functions called with every line logged while they are added, in the order
// they were added; adding one twice has no further effect.
void addObserver(void (*observer)(const std::string& line));
void removeObserver(void (*observer)(const std::string& line));
}  // namespace logsink

}  // namespace mg
