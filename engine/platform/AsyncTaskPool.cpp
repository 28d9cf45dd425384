/*
 * Runs tasks on one lazily started worker thread per task kind and returns each task's callback to
 * the main thread through the provided MainThreadQueue. enqueue numbers the task, keeps its
 * callback in the kind's Queue, and pushes the job under that queue's mutex. The worker runs the
 * job and appends its number to done. deliver runs on the main thread, takes the done numbers,
 * runs each matching callback, and asks for another pass while callbacks remain. Each delivery
 * closure holds the State through a shared_ptr, so after destoryInstance swaps in a fresh State, a
 * pending pass sees the old one's alive flag cleared and stops.
 */
#include "engine/platform/AsyncTaskPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Provided.h"
#include "engine/base/SignalMask.h"
#include "engine/platform/MainThreadQueue.h"

namespace mg {
namespace {

// The number of real kinds and the size of queues; TASK_MAX_TYPE itself is rejected as out of
// range.
constexpr int kTypes = static_cast<int>(AsyncTaskPool::TaskType::TASK_MAX_TYPE);

struct Callback {
    AsyncTaskPool::TaskCallBack function;
    void* param;
};

// The tasks of one kind and their worker thread. Only tasks and task numbers
// cross to the worker; callbacks stay on the main thread.
struct Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<unsigned long, std::function<void()>>> jobs;  // waiting to run
    std::vector<unsigned long> done;  // ran, by number
    bool quit = false;
    std::thread thread;
    // Main thread only: the callbacks of the tasks not delivered yet.
    std::unordered_map<unsigned long, Callback> callbacks;

    // The lock is released while the job runs, so enqueue, stopTasks and deliver never wait for a
    // task. quit is tested before jobs, so jobs still queued at shutdown are never run.
    void work() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return quit || !jobs.empty(); });
            if (quit) return;
            auto job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job.second();
            // Destroys the task's captures here on the worker, before the lock is retaken, so that
            // destruction never runs under the mutex.
            job.second = nullptr;
            lock.lock();
            done.push_back(job.first);
        }
    }
};

AsyncTaskPool* g_pool = nullptr;

}  // namespace

struct AsyncTaskPool::State {
    Queue queues[kTypes];
    // Shared by all kinds, so numbers are unique within one State: the first task gets 1.
    unsigned long lastNumber = 0;
    // The queue asked to run the next delivery (compared, never used):
    // asked again when the main thread's queue is another one.
    const MainThreadQueue* askedOf = nullptr;
    // Cleared by end; deliver checks it before each callback because a callback may end the pool.
    bool alive = true;

    bool waiting() const {
        for (const Queue& queue : queues)
            if (!queue.callbacks.empty()) return true;
        return false;
    }
};

AsyncTaskPool* AsyncTaskPool::getInstance() {
    if (!g_pool) g_pool = new AsyncTaskPool();
    return g_pool;
}

// The old State is ended and dropped; the next enqueue on the fresh State starts new workers.
void AsyncTaskPool::destoryInstance() {
    if (!g_pool) return;
    end(*g_pool->_state);
    g_pool->_state = std::make_shared<State>();
}

AsyncTaskPool::AsyncTaskPool() : _state(std::make_shared<State>()) {}

void AsyncTaskPool::end(State& state) {
    state.alive = false;
    for (Queue& queue : state.queues) {
        {
            std::lock_guard<std::mutex> lock(queue.mutex);
            queue.quit = true;
        }
        // The thread is joined after notification, so it finishes at most the task it is running.
        // The lists are cleared only after the join, when no worker can touch them.
        queue.wake.notify_one();
        if (queue.thread.joinable()) queue.thread.join();
        queue.jobs.clear();
        queue.done.clear();
        queue.callbacks.clear();
    }
}

void AsyncTaskPool::stopTasks(TaskType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kTypes) return;
    Queue& queue = _state->queues[index];
    decltype(queue.jobs) dropped;
    {
        std::lock_guard<std::mutex> lock(queue.mutex);
        // The jobs are swapped out so they are destroyed after the lock is released. A task that
        // is already running still reports its number, and deliver skips it because its callback
        // is gone.
        dropped.swap(queue.jobs);
    }
    queue.callbacks.clear();
}

void AsyncTaskPool::enqueue(TaskType type, const TaskCallBack& callback, void* callbackParam,
                            std::function<void()> task) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kTypes || !task) return;
    Queue& queue = _state->queues[index];
    const unsigned long number = ++_state->lastNumber;
    // The callback is stored even when it is empty; deliver checks it before calling. The thread
    // is started under the lock, so two enqueues cannot both start one.
    queue.callbacks[number] = Callback{callback, callbackParam};
    {
        std::lock_guard<std::mutex> lock(queue.mutex);
        queue.jobs.emplace_back(number, std::move(task));
        if (!queue.thread.joinable()) queue.thread = SignalMask::startThread(&Queue::work, &queue);
    }
    queue.wake.notify_one();
    askForDelivery(_state);
}

void AsyncTaskPool::askForDelivery(const std::shared_ptr<State>& state) {
    MainThreadQueue* queue = Provided<MainThreadQueue>::get();
    // There is nothing to do without a main-thread queue, when a pass is already requested of the
    // same queue, or when no callback is waiting.
    if (!queue || state->askedOf == queue || !state->waiting()) return;
    state->askedOf = queue;
    queue->performFunctionInMainThread([state] { deliver(state); });
}

void AsyncTaskPool::deliver(const std::shared_ptr<State>& state) {
    // This is reset first, so a callback that enqueues can request the next pass itself.
    state->askedOf = nullptr;
    for (Queue& queue : state->queues) {
        std::vector<unsigned long> done;
        {
            std::lock_guard<std::mutex> lock(queue.mutex);
            // The swap lets the worker keep appending; numbers added after it wait for the next
            // pass.
            done.swap(queue.done);
        }
        // A callback may stop tasks or end the pool: each is looked up just before it runs.
        for (unsigned long number : done) {
            if (!state->alive) return;
            auto it = queue.callbacks.find(number);
            if (it == queue.callbacks.end()) continue;
            Callback callback = std::move(it->second);
            queue.callbacks.erase(it);
            if (callback.function) callback.function(callback.param);
        }
    }
    // This reposts itself while callbacks are outstanding, so a running task is polled on each
    // main-thread pass until it finishes.
    if (state->alive) askForDelivery(state);
}

}  // namespace mg
