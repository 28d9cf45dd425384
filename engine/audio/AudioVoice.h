#pragma once
#include <memory>

#include "engine/audio/AudioBuffer.h"

namespace mg {

// One sound playing: a source of the sound device with its buffer. The
// source stops and goes with the voice.
class AudioVoice {
public:
    // A voice for the buffer, not started; null (logged) when the device has no source left.
    static std::unique_ptr<AudioVoice> create(std::shared_ptr<AudioBuffer> buffer);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    void play();
    void pause();
    void resume();
    // Stopped by the device at its end (never while looping).
    bool hasEnded() const;
    bool isPlaying() const;
    bool isPaused() const;

    void setLoop(bool loop);
    bool isLoop() const { return _loop; }
    // Gain 0 to 1; values outside, and NaN, are brought into range.
    void setGain(float gain);
    float getGain() const { return _gain; }
    // Pitch above 0; pan -1 (left) to 1 (right), heard on mono sounds.
    void setPitch(float pitch);
    void setPan(float pan);

    double getCurrentTime() const;
    // False for a time outside the sound.
    bool setCurrentTime(double seconds);
    const AudioBuffer& getBuffer() const { return *_buffer; }

private:
    AudioVoice(unsigned int source, std::shared_ptr<AudioBuffer> buffer);
    int state() const;

    unsigned int _source;
    std::shared_ptr<AudioBuffer> _buffer;
    bool _loop = false;
    float _gain = 1.0f;
};

}  // namespace mg
