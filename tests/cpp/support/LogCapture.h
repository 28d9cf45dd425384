/*
 * Switches the engine's log sink from echo to capture while an instance lives; the destructor
 * restores echo.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/base/Log.h"

// Keeps the log lines written during its life, without echoing them.
class LogCapture {
public:
    LogCapture() {
        mg::logsink::setEcho(false);
        mg::logsink::setCapture(true);
        // Starts from an empty sink, so lines() holds only what was logged since.
        mg::logsink::clear();
    }
    ~LogCapture() {
        mg::logsink::setCapture(false);
        mg::logsink::setEcho(true);
        mg::logsink::clear();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return mg::logsink::lines(); }
    void clear() { mg::logsink::clear(); }
};
