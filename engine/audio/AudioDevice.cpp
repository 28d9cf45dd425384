/*
 * Opens the default OpenAL device once and closes it at exit, and keeps per-target frame updates
 * on the scheduler for the audio classes.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>
#include <map>

#include "engine/base/Log.h"
#include "engine/runtime/SchedulerInUse.h"

namespace mg {

bool AudioDevice::open() {
    // A function-local static runs the lambda only on the first call, so the open attempt and its
    // log line happen only once.
    static const bool opened = [] {
        ALCdevice* output = alcOpenDevice(nullptr);
        ALCcontext* context = output ? alcCreateContext(output, nullptr) : nullptr;
        if (context && alcMakeContextCurrent(context)) {
            // The device and context are held in statics because the atexit handler is a
            // capture-less function; it unsets the context before destroying it, then closes the
            // device.
            static ALCdevice* s_output = output;
            static ALCcontext* s_context = context;
            std::atexit([] {
                alcMakeContextCurrent(nullptr);
                alcDestroyContext(s_context);
                alcCloseDevice(s_output);
            });
            return true;
        }
        log("Audio: no sound device could be opened; nothing will play");
        if (context) alcDestroyContext(context);
        if (output) alcCloseDevice(output);
        return false;
    }();
    return opened;
}

namespace {
// Targets with a per-frame update, by the scheduler it is on; kept to the program's end.
std::map<void*, SchedulerInUse>& polled() {
    static auto* targets = new std::map<void*, SchedulerInUse>();
    return *targets;
}
}  // namespace

void AudioDevice::poll(void* target, const std::function<void()>& update) {
    // operator[] adds a scheduler entry the first time a target is seen.
    polled()[target].scheduleUpdate([update](float) { update(); }, target);
}

void AudioDevice::stopPolling(void* target) {
    auto it = polled().find(target);
    if (it == polled().end()) return;
    it->second.unscheduleUpdate(target);
    polled().erase(it);
}

}  // namespace mg
