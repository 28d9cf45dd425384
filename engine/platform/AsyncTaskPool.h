#pragma once
#include <functional>
#include <memory>

namespace mg {

// Worker threads, one per kind of task, that run tasks away from the main
// thread and hand each task's callback back to the main thread through the
// main thread's queue (the director's scheduler), in a later frame. One pool
// per process, reached through getInstance. It is not reference counted.
class AsyncTaskPool {
public:
    enum class TaskType { TASK_IO, TASK_NETWORK, TASK_OTHER, TASK_MAX_TYPE };
    using TaskCallBack = std::function<void(void*)>;

    static AsyncTaskPool* getInstance();
    // Ends the pool's work: the workers stop after the task they run, and no
    // task or callback still waiting runs. The pool object itself stays (a
    // script may still hold it) and takes new tasks afresh.
    static void destoryInstance();

    // Drops the tasks of the kind that have not started and the callbacks of
    // all its tasks that have not run yet. An unknown kind is ignored.
    void stopTasks(TaskType type);
    // Main thread only. task runs (and is destroyed) on the worker of its
    // kind; then callback(callbackParam) runs on the main thread.
    void enqueue(TaskType type, const TaskCallBack& callback, void* callbackParam, std::function<void()> task);

private:
    struct State;

    // The one pool lives as long as the process.
    AsyncTaskPool();
    static void end(State& state);
    // Runs the callbacks of finished tasks; asks for another pass while
    // tasks are still out.
    static void deliver(const std::shared_ptr<State>& state);
    static void askForDelivery(const std::shared_ptr<State>& state);

    std::shared_ptr<State> _state;
};

}  // namespace mg
