/*
 * Wraps one OpenAL source bound to a shared buffer: the setters clamp their input before passing
 * it on, and the state queries read the source's own play state.
 */
#include "engine/audio/AudioVoice.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace mg {

std::unique_ptr<AudioVoice> AudioVoice::create(std::shared_ptr<AudioBuffer> buffer) {
    if (!buffer) return nullptr;
    // Clears any earlier error so the check below reports only on alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        log("Audio: cannot play \"%s\": every source of the sound device is in use", buffer->path().c_str());
        return nullptr;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->id()));
    // The source is source-relative, so the position that setPan gives is measured from the
    // listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return std::unique_ptr<AudioVoice>(new AudioVoice(source, std::move(buffer)));
}

AudioVoice::AudioVoice(unsigned int source, std::shared_ptr<AudioBuffer> buffer)
    : _source(source), _buffer(std::move(buffer)) {}

AudioVoice::~AudioVoice() {
    // The buffer is detached before the source is deleted; the _buffer member, destroyed after
    // this body, keeps the buffer alive until then.
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    alDeleteSources(1, &_source);
}

int AudioVoice::state() const {
    // Stays AL_STOPPED if the query sets nothing.
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state;
}

void AudioVoice::play() { alSourcePlay(_source); }

void AudioVoice::pause() {
    if (state() == AL_PLAYING) alSourcePause(_source);
}

void AudioVoice::resume() {
    // Only a paused voice restarts, so resume never replays one that has ended.
    if (state() == AL_PAUSED) alSourcePlay(_source);
}

bool AudioVoice::hasEnded() const { return state() == AL_STOPPED; }
bool AudioVoice::isPlaying() const { return state() == AL_PLAYING; }
bool AudioVoice::isPaused() const { return state() == AL_PAUSED; }

void AudioVoice::setLoop(bool loop) {
    _loop = loop;
    alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioVoice::setGain(float gain) {
    _gain = gain >= 0.0f ? std::min(gain, 1.0f) : 0.0f;
    alSourcef(_source, AL_GAIN, _gain);
}

void AudioVoice::setPitch(float pitch) {
    alSourcef(_source, AL_PITCH, pitch > 0.0f && std::isfinite(pitch) ? pitch : 1.0f);
}

void AudioVoice::setPan(float pan) {
    // NaN fails both comparisons, which centres the pan at 0.
    const float x = pan >= -1.0f ? std::min(pan, 1.0f) : (pan < -1.0f ? -1.0f : 0.0f);
    // The point lies on the unit circle in front of the listener: pan 0.6 gives (0.6, 0, -0.8),
    // always at distance 1.
    alSource3f(_source, AL_POSITION, x, 0.0f, -std::sqrt(1.0f - x * x));
}

double AudioVoice::getCurrentTime() const {
    ALfloat seconds = 0;
    alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

bool AudioVoice::setCurrentTime(double seconds) {
    if (!(seconds >= 0.0 && seconds < _buffer->duration())) return false;
    alSourcef(_source, AL_SEC_OFFSET, static_cast<ALfloat>(seconds));
    return true;
}

}  // namespace mg
