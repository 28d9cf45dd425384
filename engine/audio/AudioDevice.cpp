#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>
#include <set>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace mg {

bool AudioDevice::open() {
    static const bool opened = [] {
        ALCdevice* output = alcOpenDevice(nullptr);
        ALCcontext* context = output ? alcCreateContext(output, nullptr) : nullptr;
        if (context && alcMakeContextCurrent(context)) {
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
// Targets with a per-frame update on the scheduler; kept to the program's end.
std::set<void*>& polled() {
    static auto* targets = new std::set<void*>();
    return *targets;
}
}  // namespace

void AudioDevice::poll(void* target, const std::function<void()>& update) {
    Director::getInstance()->getScheduler()->schedulePerFrame([update](float) { update(); }, target, 0, false);
    polled().insert(target);
}

void AudioDevice::stopPolling(void* target) {
    if (polled().erase(target)) Director::getInstance()->getScheduler()->unscheduleUpdate(target);
}

}  // namespace mg
