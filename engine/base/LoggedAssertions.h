#pragma once

namespace mg {

// While one lives, a failed engine assertion is logged ("Assert failed: %s")
// and not handed to the script engine as a script error: the code it covers
// (destructors) cannot let an error pass through it.
class LoggedAssertions {
public:
    LoggedAssertions() { ++s_open; }
    ~LoggedAssertions() { --s_open; }
    LoggedAssertions(const LoggedAssertions&) = delete;
    LoggedAssertions& operator=(const LoggedAssertions&) = delete;

    static bool open() { return s_open > 0; }

private:
    static inline int s_open = 0;
};

}  // namespace mg
