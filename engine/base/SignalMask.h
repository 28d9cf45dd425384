#pragma once
#include <signal.h>

#include <thread>
#include <utility>

namespace mg {

// The signals that ask the program to end, SIGINT and SIGTERM, are for the
// thread that runs the scripts: every other thread blocks them.
class SignalMask {
public:
    // Blocks them in the calling thread, and so in the threads it starts from
    // then on; the program does it first, before any thread starts. A request
    // that comes while they are blocked waits until they are let through.
    static void blockRequests();
    // Lets them reach the calling thread, the one that runs the scripts.
    static void unblockRequests();
    // Starts a thread that blocks them, whatever the calling thread lets through.
    template <class... Args>
    static std::thread startThread(Args&&... args) {
        Blocked blocked;
        return std::thread(std::forward<Args>(args)...);
    }

private:
    // Blocks them in the calling thread while it lives, then restores its mask.
    class Blocked {
    public:
        Blocked();
        ~Blocked();
        Blocked(const Blocked&) = delete;
        Blocked& operator=(const Blocked&) = delete;

    private:
        sigset_t _previous;
    };
};

}  // namespace mg
