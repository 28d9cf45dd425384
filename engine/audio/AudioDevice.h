#pragma once
#include <functional>

namespace mg {

// The sound output: the default OpenAL device with its context, opened on
// first use and kept for the program's life.
class AudioDevice {
public:
    // Whether the device is open; a failure to open it is logged once.
    static bool open();

    // Runs update once a frame on the director's scheduler until stopPolling,
    // which stops it on that scheduler.
    static void poll(void* target, const std::function<void()>& update);
    static void stopPolling(void* target);
};

}  // namespace mg
