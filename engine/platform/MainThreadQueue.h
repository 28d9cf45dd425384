#pragma once
#include <functional>

namespace mg {

// A queue of functions that the main thread runs in a later frame; the one it
// runs now (the director's scheduler) is Provided<MainThreadQueue>.
class MainThreadQueue {
public:
    // From any thread.
    virtual void performFunctionInMainThread(const std::function<void()>& function) = 0;

protected:
    ~MainThreadQueue() = default;
};

}  // namespace mg
