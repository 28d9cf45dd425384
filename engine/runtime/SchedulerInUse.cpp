/*
 * Keeps the scheduler that a target was last scheduled on and moves the work when the director's
 * scheduler has changed. useDirectors calls leave on the old one, then stores the current one. The
 * unschedule methods clear what is stored and act only when a scheduler was stored.
 */
#include "engine/runtime/SchedulerInUse.h"

#include "engine/runtime/Director.h"

namespace mg {

Scheduler* SchedulerInUse::useDirectors(const std::function<void(Scheduler*)>& leave) {
    Scheduler* current = Director::getInstance()->getScheduler();
    Scheduler* before = _scheduler.get();
    if (before && before != current) leave(before);
    _scheduler = current;
    return current;
}

Scheduler* SchedulerInUse::release() {
    Scheduler* scheduler = _scheduler.get();
    _scheduler = nullptr;
    return scheduler;
}

void SchedulerInUse::schedule(const SchedulerFunc& callback, void* target, const std::string& key) {
    // Runs leave only when a scheduler was stored and it differs from the director's current one.
    Scheduler* scheduler = useDirectors([&](Scheduler* before) { before->unschedule(key, target); });
    // Interval 0 fires on every frame. An already scheduled key is left untouched, keeping its
    // callback.
    if (!scheduler->isScheduled(key, target)) scheduler->schedule(callback, target, 0, false, key);
}

void SchedulerInUse::unschedule(void* target, const std::string& key) {
    // Nothing happens when no scheduler is stored, e.g. a second unschedule in a row.
    if (Scheduler* scheduler = release()) scheduler->unschedule(key, target);
}

void SchedulerInUse::scheduleUpdate(const SchedulerFunc& callback, void* target) {
    Scheduler* scheduler = useDirectors([&](Scheduler* before) { before->unscheduleUpdate(target); });
    // Priority 0, not paused. schedulePerFrame does nothing when the target already runs at
    // priority 0, so the callback is not replaced.
    scheduler->schedulePerFrame(callback, target, 0, false);
}

void SchedulerInUse::unscheduleUpdate(void* target) {
    if (Scheduler* scheduler = release()) scheduler->unscheduleUpdate(target);
}

}  // namespace mg
