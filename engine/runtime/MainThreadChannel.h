#pragma once
#include <functional>
#include <memory>

namespace mg {
class Scheduler;

// The way back to the main thread for work done on another thread: functions
// posted from any thread run on the main thread, in posting order, when the
// director's scheduler runs its next frame. The channel keeps that scheduler
// alive: it is retained when the channel opens and released on the main
// thread after everything posted before the channel went has run.
class MainThreadChannel {
public:
    // On the main thread: a channel to the director's current scheduler.
    static std::shared_ptr<MainThreadChannel> open();
    // The last owner may drop the channel on any thread.
    ~MainThreadChannel();

    // From any thread.
    void post(std::function<void()> function) const;

    MainThreadChannel(const MainThreadChannel&) = delete;
    MainThreadChannel& operator=(const MainThreadChannel&) = delete;

private:
    explicit MainThreadChannel(Scheduler* scheduler);
    Scheduler* _scheduler;
};

}  // namespace mg
