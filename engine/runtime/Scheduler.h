#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/MainThreadQueue.h"

namespace mg {

class Scheduler;
using SchedulerFunc = std::function<void(float)>;

// A repeating trigger driven by Scheduler::update. The first update after
// set-up only starts the clock; later updates add dt and fire when due.
class Timer : public Ref {
public:
    void setupTimerWithInterval(float seconds, unsigned int repeat, float delay);
    float getInterval() const { return _interval; }
    void setInterval(float interval) { _interval = interval; }
    void update(float dt);
    virtual void trigger() = 0;
    virtual void cancel() = 0;

    bool isCancelled() const { return _cancelled; }
    unsigned int getTimesExecuted() const { return _timesExecuted; }

protected:
    Timer() = default;
    Scheduler* _scheduler = nullptr;
    float _elapsed = -1;
    bool _runForever = false;
    bool _useDelay = false;
    bool _cancelled = false;
    unsigned int _timesExecuted = 0;
    unsigned int _repeat = 0;
    float _delay = 0;
    float _interval = 0;
    friend class Scheduler;
};

// A timer that calls a function filed under a key and a target.
class TimerTargetCallback : public Timer {
public:
    TimerTargetCallback(Scheduler* scheduler, void* target, const SchedulerFunc& callback,
                        const std::string& key, float seconds, unsigned int repeat, float delay);
    void trigger() override;
    void cancel() override;
    void* getTarget() const { return _target; }
    const std::string& getKey() const { return _key; }

private:
    void* _target;
    SchedulerFunc _callback;
    std::string _key;
};

// A timer that calls a Lua handler through the script engine (event kind 3).
class TimerScriptHandler : public Timer {
public:
    TimerScriptHandler(Scheduler* scheduler, int handler, float seconds);
    void trigger() override;
    void cancel() override;
    int getHandler() const { return _handler; }

private:
    int _handler;
};

// A script function scheduled with Scheduler::scheduleScriptFunc.
class SchedulerScriptHandlerEntry : public Ref {
public:
    SchedulerScriptHandlerEntry(Scheduler* scheduler, int handler, float interval, bool paused);
    ~SchedulerScriptHandlerEntry() override;
    unsigned int getEntryId() const { return _entryId; }
    int getHandler() const { return _handler; }
    Timer* getTimer() const { return _timer; }
    bool isPaused() const { return _paused; }
    bool isMarkedForDeletion() const { return _markedForDeletion; }
    void markedForDeletion() { _markedForDeletion = true; }

private:
    int _handler;
    unsigned int _entryId;
    TimerScriptHandler* _timer;
    bool _paused;
    bool _markedForDeletion = false;
};

class Scheduler : public Ref, public MainThreadQueue {
public:
    // Priorities of per-frame updates: system work runs before everything else.
    static const int PRIORITY_SYSTEM;
    static const int PRIORITY_NON_SYSTEM_MIN;

    Scheduler();
    ~Scheduler() override;

    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }

    // One frame: per-frame updates by priority, then timers, then script entries,
    // then the functions queued for the main thread.
    void update(float dt);

    void schedule(const SchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const SchedulerFunc& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;

    // Calls the callback every frame with dt; lower priorities run first.
    void schedulePerFrame(const SchedulerFunc& callback, void* target, int priority, bool paused);
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        schedulePerFrame([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void unscheduleUpdate(void* target);

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    void unscheduleAllWithMinPriority(int minPriority);

    unsigned int scheduleScriptFunc(unsigned int handler, float interval, bool paused);
    void unscheduleScriptEntry(unsigned int scheduleScriptEntryID);

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;
    std::vector<void*> pauseAllTargets();
    std::vector<void*> pauseAllTargetsWithMinPriority(int minPriority);
    void resumeTargets(const std::vector<void*>& targets);

    // Queues a function for the next update; safe from any thread.
    void performFunctionInMainThread(const std::function<void()>& function) override;

    size_t scriptEntryCount() const { return _scriptEntries.size(); }

private:
    struct UpdateEntry {
        SchedulerFunc callback;
        void* target;
        int priority;
        bool dead = false;
    };
    struct TargetTimers {
        void* target;
        std::vector<TimerTargetCallback*> timers;
    };

    TargetTimers* findTargetTimers(void* target) const;
    bool knowsTarget(void* target) const;
    void noteNewTarget(void* target, bool paused);
    void purgeDead();

    float _timeScale = 1.0f;
    // The updates under way (one inside another when a callback runs a frame
    // of its own): the lists are purged only once the outermost ends.
    int _updating = 0;
    std::vector<std::unique_ptr<UpdateEntry>> _updates;  // sorted by priority
    std::vector<std::unique_ptr<TargetTimers>> _targets;  // in order of first schedule
    std::vector<SchedulerScriptHandlerEntry*> _scriptEntries;
    std::unordered_set<void*> _pausedTargets;
    std::mutex _performMutex;
    std::vector<std::function<void()>> _functionsToPerform;
};

}  // namespace mg
