/*
 * Drives timed and per-frame callbacks. Scheduler::update runs the live per-frame entries by
 * priority, then each target's timers, then the script entries, and finally the functions queued
 * from other threads. Removing something during a frame only marks it dead or cancelled. purgeDead
 * drops those marks once no update is running and autoreleases the timers and script entries.
 * Paused targets are a set that per-frame entries and timers consult; script entries keep their
 * own paused flag.
 */
#include "engine/runtime/Scheduler.h"

#include <algorithm>
#include <climits>

#include "engine/base/RefHold.h"
#include "engine/base/ScriptSupport.h"

namespace mg {

// The lowest int, so per-frame entries at this priority run before all others;
// PRIORITY_NON_SYSTEM_MIN is the lowest one left for other work.
const int Scheduler::PRIORITY_SYSTEM = INT_MIN;
const int Scheduler::PRIORITY_NON_SYSTEM_MIN = INT_MIN + 1;

// ---- Timer ----

void Timer::setupTimerWithInterval(float seconds, unsigned int repeat, float delay) {
    // -1 tells update that the clock has not started yet.
    _elapsed = -1;
    _interval = seconds;
    _delay = delay;
    _useDelay = delay > 0.0f;
    _repeat = repeat;
    // repeat counts firings after the first. With UINT_MAX the timer never cancels itself.
    _runForever = repeat == UINT_MAX;
    _timesExecuted = 0;
}

void Timer::update(float dt) {
    if (_cancelled) return;
    // The first update after set-up only starts the clock, so a timer made during a frame does not
    // fire in that frame.
    if (_elapsed == -1) {
        _elapsed = 0;
        _timesExecuted = 0;
        return;
    }
    _elapsed += dt;
    // Each firing resets _elapsed to 0 and drops the surplus. With interval 1 and frames of 0.4,
    // _elapsed goes 0.4, 0.8, 1.2; the timer fires with 1.2, then counts again from 0.
    if (_runForever && !_useDelay) {
        if (_elapsed >= _interval) {
            trigger();
            _elapsed = 0;
        }
        return;
    }
    if (_useDelay) {
        if (_elapsed >= _delay) {
            trigger();
            // Unlike the interval path, the surplus past the delay carries over to the next
            // interval.
            _elapsed -= _delay;
            ++_timesExecuted;
            _useDelay = false;
        }
    } else if (_elapsed >= _interval) {
        trigger();
        _elapsed = 0;
        ++_timesExecuted;
    }
    // Fires repeat + 1 times. With interval 1, delay 0.5 and repeat 1, it fires once at 0.5 (count
    // 1) and again one second later (count 2). Since 2 > 1, it then cancels.
    if (!_runForever && _timesExecuted > _repeat && !_cancelled) cancel();
}

TimerTargetCallback::TimerTargetCallback(Scheduler* scheduler, void* target, const SchedulerFunc& callback,
                                         const std::string& key, float seconds, unsigned int repeat,
                                         float delay)
    : _target(target), _callback(callback), _key(key) {
    _scheduler = scheduler;
    setupTimerWithInterval(seconds, repeat, delay);
}

void TimerTargetCallback::trigger() {
    // Passes the time counted since the last firing, not the frame's dt.
    if (_callback && !_cancelled) _callback(_elapsed);
}

void TimerTargetCallback::cancel() {
    // unschedule finds this timer by its key, since schedule keeps only one live timer per key and
    // target. The flag is set afterwards for a timer with no scheduler.
    if (_scheduler && !_cancelled) _scheduler->unschedule(_key, _target);
    _cancelled = true;
}

TimerScriptHandler::TimerScriptHandler(Scheduler* scheduler, int handler, float seconds) : _handler(handler) {
    _scheduler = scheduler;
    // Script timers repeat forever with no delay; they stop only when their entry is marked for
    // deletion.
    setupTimerWithInterval(seconds, UINT_MAX, 0.0f);
}

void TimerScriptHandler::trigger() {
    if (auto* engine = ScriptEngineManager::getInstance()->getScriptEngine()) {
        ScheduleEventRecord data(_handler, _elapsed);
        EngineEventRecord record(EngineEventKind::Schedule, &data);
        engine->dispatchScriptEvent(&record);
    }
}

void TimerScriptHandler::cancel() { _cancelled = true; }

namespace {
unsigned int g_nextScriptEntryId = 0;
}

// Ids come from a counter that is pre-incremented, so the first entry gets 1.
SchedulerScriptHandlerEntry::SchedulerScriptHandlerEntry(Scheduler* scheduler, int handler, float interval,
                                                         bool paused)
    : _handler(handler), _entryId(++g_nextScriptEntryId), _paused(paused) {
    _timer = new TimerScriptHandler(scheduler, handler, interval);
}

SchedulerScriptHandlerEntry::~SchedulerScriptHandlerEntry() {
    // Frees the timer this entry created and lets the script engine drop its handler.
    _timer->release();
    if (auto* engine = ScriptEngineManager::getInstance()->getScriptEngine()) engine->releaseHandler(_handler);
}

// ---- Scheduler ----

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Marks everything, then purges when no update is running. The loop below releases whatever
    // script entries that left.
    unscheduleAll();
    for (auto* entry : _scriptEntries) entry->release();
    _scriptEntries.clear();
    _updates.clear();
    _targets.clear();
}

Scheduler::TargetTimers* Scheduler::findTargetTimers(void* target) const {
    for (const auto& t : _targets)
        if (t->target == target) return t.get();
    return nullptr;
}

bool Scheduler::knowsTarget(void* target) const {
    // A target is known while it has a timer not yet purged or a live per-frame entry.
    if (auto* t = findTargetTimers(target); t && !t->timers.empty()) return true;
    for (const auto& u : _updates)
        if (!u->dead && u->target == target) return true;
    return false;
}

void Scheduler::noteNewTarget(void* target, bool paused) {
    // The paused argument counts only for a target the scheduler does not know yet. A known target
    // keeps its pause state.
    if (knowsTarget(target)) return;
    if (paused)
        _pausedTargets.insert(target);
    else
        _pausedTargets.erase(target);
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    noteNewTarget(target, paused);
    TargetTimers* entry = findTargetTimers(target);
    if (!entry) {
        _targets.push_back(std::make_unique<TargetTimers>(TargetTimers{target, {}}));
        entry = _targets.back().get();
    }
    for (auto* timer : entry->timers) {
        // A live timer with the same key keeps its callback, repeat and delay; only the interval
        // is replaced.
        if (!timer->isCancelled() && timer->getKey() == key) {
            timer->setInterval(interval);  // already scheduled: only the interval changes
            return;
        }
    }
    entry->timers.push_back(new TimerTargetCallback(this, target, callback, key, interval, repeat, delay));
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, UINT_MAX, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    TargetTimers* entry = findTargetTimers(target);
    if (!entry) return;
    for (auto* timer : entry->timers) {
        if (!timer->isCancelled() && timer->getKey() == key) {
            timer->_cancelled = true;
            break;
        }
    }
    if (!_updating) purgeDead();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    if (TargetTimers* entry = findTargetTimers(target))
        for (auto* timer : entry->timers)
            if (!timer->isCancelled() && timer->getKey() == key) return true;
    return false;
}

void Scheduler::schedulePerFrame(const SchedulerFunc& callback, void* target, int priority, bool paused) {
    for (auto& u : _updates) {
        if (!u->dead && u->target == target) {
            // With the same priority the old callback stays. With another priority the old entry
            // dies and a new one is added.
            if (u->priority == priority) return;  // already scheduled with this priority
            u->dead = true;                        // rescheduled with another one
        }
    }
    // Runs after the old entry is marked dead. If that entry was all the scheduler knew of the
    // target, the target's pause state is set again from paused.
    noteNewTarget(target, paused);
    auto entry = std::make_unique<UpdateEntry>(UpdateEntry{callback, target, priority});
    // upper_bound puts the entry after others of equal priority, so those run in scheduling order.
    // For example, a new 0 goes into [0, 0, 5] at index 2.
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    _updates.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& u : _updates)
        if (u->target == target) u->dead = true;
    if (!_updating) purgeDead();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    // Flags the timers directly rather than through cancel(). The target is also resumed, and
    // script entries are left alone.
    if (TargetTimers* entry = findTargetTimers(target))
        for (auto* timer : entry->timers) timer->_cancelled = true;
    for (auto& u : _updates)
        if (u->target == target) u->dead = true;
    _pausedTargets.erase(target);
    if (!_updating) purgeDead();
}

void Scheduler::unscheduleAll() { unscheduleAllWithMinPriority(PRIORITY_SYSTEM); }

void Scheduler::unscheduleAllWithMinPriority(int minPriority) {
    for (auto& t : _targets)
        for (auto* timer : t->timers) timer->_cancelled = true;
    for (auto& u : _updates)
        if (u->priority >= minPriority) u->dead = true;
    for (auto* entry : _scriptEntries) entry->markedForDeletion();
    if (!_updating) purgeDead();
}

unsigned int Scheduler::scheduleScriptFunc(unsigned int handler, float interval, bool paused) {
    auto* entry = new SchedulerScriptHandlerEntry(this, static_cast<int>(handler), interval, paused);
    _scriptEntries.push_back(entry);
    return entry->getEntryId();
}

void Scheduler::unscheduleScriptEntry(unsigned int id) {
    for (auto* entry : _scriptEntries) {
        if (entry->getEntryId() == id) {
            entry->markedForDeletion();
            break;
        }
    }
    if (!_updating) purgeDead();
}

void Scheduler::pauseTarget(void* target) { _pausedTargets.insert(target); }

void Scheduler::resumeTarget(void* target) { _pausedTargets.erase(target); }

bool Scheduler::isTargetPaused(void* target) const { return _pausedTargets.count(target) != 0; }

std::vector<void*> Scheduler::pauseAllTargets() { return pauseAllTargetsWithMinPriority(PRIORITY_SYSTEM); }

std::vector<void*> Scheduler::pauseAllTargetsWithMinPriority(int minPriority) {
    std::vector<void*> paused;
    auto add = [&](void* target) {
        if (std::find(paused.begin(), paused.end(), target) == paused.end()) paused.push_back(target);
        // A target already paused is listed too, so resumeTargets on the list resumes it as well.
        _pausedTargets.insert(target);
    };
    // Any target with timers is listed, even cancelled ones not yet purged, whatever its priority.
    for (auto& t : _targets)
        if (!t->timers.empty()) add(t->target);
    for (auto& u : _updates)
        if (!u->dead && u->priority >= minPriority) add(u->target);
    return paused;
}

void Scheduler::resumeTargets(const std::vector<void*>& targets) {
    for (void* t : targets) resumeTarget(t);
}

void Scheduler::performFunctionInMainThread(const std::function<void()>& function) {
    // The lock guards only the queue, which update swaps out under the same mutex.
    std::lock_guard<std::mutex> lock(_performMutex);
    _functionsToPerform.push_back(function);
}

void Scheduler::purgeDead() {
    // Dead per-frame entries are freed here, since unique_ptr owns them.
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [](const auto& u) { return u->dead; }),
                   _updates.end());
    for (auto& t : _targets) {
        auto& timers = t->timers;
        // stable_partition keeps the live timers in their order.
        auto keep = std::stable_partition(timers.begin(), timers.end(),
                                          [](TimerTargetCallback* timer) { return !timer->isCancelled(); });
        std::vector<TimerTargetCallback*> dead(keep, timers.end());
        timers.erase(keep, timers.end());
        // Autoreleased rather than freed, so a timer whose callback is still on the stack stays
        // valid.
        for (auto* timer : dead) timer->autorelease();
    }
    // A target whose timers are all gone is dropped, and a later schedule appends it at the end.
    _targets.erase(std::remove_if(_targets.begin(), _targets.end(), [](const auto& t) { return t->timers.empty(); }),
                   _targets.end());
    auto keep = std::stable_partition(_scriptEntries.begin(), _scriptEntries.end(),
                                      [](SchedulerScriptHandlerEntry* e) { return !e->isMarkedForDeletion(); });
    std::vector<SchedulerScriptHandlerEntry*> dead(keep, _scriptEntries.end());
    _scriptEntries.erase(keep, _scriptEntries.end());
    for (auto* entry : dead) entry->autorelease();
}

void Scheduler::update(float dt) {
    // Holds this scheduler until update returns, so a callback that drops its last reference does
    // not free it mid-frame.
    RefHold holdScheduler(this);  // a callback may drop the last reference to this scheduler
    // Counted down also when a script error unwinds a callback.
    struct Updating {
        int& level;
        explicit Updating(int& l) : level(l) { ++level; }
        ~Updating() { --level; }
    };
    {
        Updating updating(_updating);
        if (_timeScale != 1.0f) dt *= _timeScale;

        // The entries of the frame's start, in order: those added during the
        // loop wait for the next frame, and none is freed before the purge.
        std::vector<UpdateEntry*> updates;
        updates.reserve(_updates.size());
        for (const auto& u : _updates) updates.push_back(u.get());
        for (UpdateEntry* u : updates)
            if (!u->dead && !isTargetPaused(u->target)) u->callback(dt);
        // Indexed rather than iterated, and re-read each pass, because callbacks may append
        // targets or timers and reallocate the vectors. A timer added here only starts its clock
        // this frame.
        for (size_t i = 0; i < _targets.size(); ++i) {
            void* target = _targets[i]->target;
            // Checked once per target: pausing it from one of its own callbacks does not stop its
            // later timers this frame.
            if (isTargetPaused(target)) continue;
            for (size_t j = 0; j < _targets[i]->timers.size(); ++j) {
                TimerTargetCallback* timer = _targets[i]->timers[j];
                if (timer->isCancelled()) continue;
                RefHold hold(timer);
                timer->update(dt);
            }
        }
        for (size_t i = 0; i < _scriptEntries.size(); ++i) {
            SchedulerScriptHandlerEntry* entry = _scriptEntries[i];
            // Uses the entry's own paused flag, not the paused set.
            if (entry->isMarkedForDeletion() || entry->isPaused()) continue;
            RefHold hold(entry);
            entry->getTimer()->update(dt);
        }
    }
    // A nested update leaves the purge to the outermost one.
    if (!_updating) purgeDead();

    std::vector<std::function<void()>> functions;
    {
        std::lock_guard<std::mutex> lock(_performMutex);
        // Swapped under the lock and run outside it, so other threads can post meanwhile.
        // Functions posted from these wait for the next update.
        functions.swap(_functionsToPerform);
    }
    // These run after the purge with _updating at its outer value, so an unschedule made here
    // purges at once when no outer update is running.
    for (auto& f : functions) f();
}

}  // namespace mg
