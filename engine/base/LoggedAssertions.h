#pragma once

namespace mg {

// While one lives, a failed engine assertion is logged ("Assert failed: %s")
// and not handed to the script engine as a script error: the code it covers
// (destructors) cannot let an error pass through it.
class LoggedAssertions {
public:
    LoggedAssertions() {
        if (s_open++ == 0 && s_watcher) s_watcher(true);
    }
    ~LoggedAssertions() {
        if (--s_open == 0 && s_watcher) s_watcher(false);
    }
    LoggedAssertions(const LoggedAssertions&) = delete;
    LoggedAssertions& operator=(const LoggedAssertions&) = delete;

    static bool open() { return s_open > 0; }
    // Told when the first one opens and when the last one closes (a
    // Suspended does neither), so that the script engine keeps the errors of
    // its own making out of the work covered too. Null, the default: nobody.
    static void setWatcher(void (*watcher)(bool open)) { s_watcher = watcher; }

    // While one lives, the assertions go to the script engine again: a
    // script called back from the code a LoggedAssertions covers (a frame)
    // gets its own errors, caught where it was called.
    class Suspended {
    public:
        Suspended() : _saved(s_open) { s_open = 0; }
        ~Suspended() { s_open = _saved; }
        Suspended(const Suspended&) = delete;
        Suspended& operator=(const Suspended&) = delete;

    private:
        int _saved;
    };

private:
    static inline int s_open = 0;
    static inline void (*s_watcher)(bool open) = nullptr;
};

}  // namespace mg
