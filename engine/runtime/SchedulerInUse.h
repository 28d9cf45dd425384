#pragma once
#include <functional>
#include <string>

#include "engine/base/WeakPtr.h"
#include "engine/runtime/Scheduler.h"

namespace mg {

// The scheduler on which an object schedules a callback of its own: the
// director's of the moment. The object unschedules it from that scheduler,
// whatever scheduler the director has been given since; scheduled again, the
// callback leaves that scheduler for the director's. Nothing is kept of a
// scheduler once it is destroyed, its callbacks with it.
class SchedulerInUse {
public:
    // A callback for every frame under key and target, unless it is
    // scheduled there already.
    void schedule(const SchedulerFunc& callback, void* target, const std::string& key);
    void unschedule(void* target, const std::string& key);
    // The target's per-frame update, priority 0.
    void scheduleUpdate(const SchedulerFunc& callback, void* target);
    void unscheduleUpdate(void* target);

private:
    // The director's scheduler, now the one in use; leave takes the callback
    // off the one in use before, when that is another.
    Scheduler* useDirectors(const std::function<void(Scheduler*)>& leave);
    // Ends the use: the scheduler that was in use, null when none.
    Scheduler* release();

    WeakPtr<Scheduler> _scheduler;
};

}  // namespace mg
