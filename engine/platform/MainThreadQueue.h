#pragma once
#include <functional>

namespace mg {

// A queue of functions that the main thread runs in a later frame; the
// director's scheduler is one.
class MainThreadQueue {
public:
    // From any thread.
    virtual void performFunctionInMainThread(const std::function<void()>& function) = 0;

    // The queue the main thread runs now, as the provider answers it; null
    // while no provider is set.
    static MainThreadQueue* current();
    static void setProvider(MainThreadQueue* (*provider)());

protected:
    ~MainThreadQueue() = default;
};

}  // namespace mg
