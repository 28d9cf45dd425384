/*
 * Runs one background music track and any number of numbered sound effects on a single instance
 * that is never deleted. Music keeps its decoded buffer apart from its voice, so it can be stopped
 * and restarted without reloading. Effects share a buffer cache, and each keeps its own gain,
 * multiplied by the effects volume. While anything plays, update is polled each frame with the
 * instance as key; it drops ended voices and stops the polling when none are left.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include <algorithm>
#include <cstdint>

#include "engine/audio/AudioDevice.h"

namespace MgSound {
namespace {

// Clamps to 0 to 1; NaN fails the comparison and becomes 0.
float volumeIn(float volume) { return volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f; }

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    static SimpleAudioEngine* instance = new SimpleAudioEngine();
    return instance;
}

void SimpleAudioEngine::end() { getInstance()->reset(); }

void SimpleAudioEngine::reset() {
    mg::AudioDevice::stopPolling(this);
    _music.reset();
    _musicVoice.reset();
    _musicLoop = false;
    _musicVolume = _effectsVolume = 1.0f;
    _effects.clear();
    // Ids start at 1 because playEffect returns 0 when it fails.
    _nextEffect = 1;
    _effectCache.clear();
}

void SimpleAudioEngine::update() {
    // Dropping the ended music voice makes willPlayBackgroundMusic true again while the buffer
    // stays loaded.
    if (_musicVoice && _musicVoice->hasEnded()) _musicVoice.reset();
    for (auto it = _effects.begin(); it != _effects.end();)
        it = it->second.voice->hasEnded() ? _effects.erase(it) : std::next(it);
    if (!_musicVoice && _effects.empty()) mg::AudioDevice::stopPolling(this);
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& filePath) {
    if (_music && _music->path() == filePath) return;
    // A failed load keeps the music already held.
    if (auto music = mg::AudioBuffer::load(filePath)) _music = std::move(music);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& filePath, bool loop) {
    _musicVoice.reset();
    // A failed load leaves _music null; AudioVoice::create then returns null and nothing plays.
    if (!_music || _music->path() != filePath) _music = mg::AudioBuffer::load(filePath);
    _musicLoop = loop;
    startMusic();
}

void SimpleAudioEngine::startMusic() {
    _musicVoice = mg::AudioVoice::create(_music);
    if (!_musicVoice) return;
    _musicVoice->setLoop(_musicLoop);
    _musicVoice->setGain(_musicVolume);
    _musicVoice->play();
    mg::AudioDevice::poll(this, [this] { update(); });
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    _musicVoice.reset();
    if (releaseData) _music.reset();
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    if (_musicVoice) _musicVoice->pause();
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    if (_musicVoice) _musicVoice->resume();
}

// Restarts from the beginning with the loop flag of the last play call; nothing plays when no
// music is held.
void SimpleAudioEngine::rewindBackgroundMusic() {
    _musicVoice.reset();
    startMusic();
}

bool SimpleAudioEngine::willPlayBackgroundMusic() const { return _music && !isBackgroundMusicPlaying(); }

bool SimpleAudioEngine::isBackgroundMusicPlaying() const { return _musicVoice && _musicVoice->isPlaying(); }

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    _musicVolume = volumeIn(volume);
    if (_musicVoice) _musicVoice->setGain(_musicVolume);
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = volumeIn(volume);
    // Each effect plays at the effects volume times its own gain, so 0.5 and 0.8 give 0.4.
    for (auto& entry : _effects) entry.second.voice->setGain(_effectsVolume * entry.second.gain);
}

unsigned int SimpleAudioEngine::playEffect(const std::string& filePath, bool loop, float pitch, float pan,
                                           float gain) {
    std::unique_ptr<mg::AudioVoice> voice = mg::AudioVoice::create(_effectCache.get(filePath));
    if (!voice) return 0;
    gain = volumeIn(gain);
    voice->setLoop(loop);
    voice->setPitch(pitch);
    voice->setPan(pan);
    voice->setGain(_effectsVolume * gain);
    voice->play();
    const unsigned int id = _nextEffect;
    // Ids wrap back to 1, skipping 0; an effect still held at a reused id is replaced and stopped.
    _nextEffect = _nextEffect == UINT32_MAX ? 1 : _nextEffect + 1;
    _effects[id] = Effect{std::move(voice), gain};
    mg::AudioDevice::poll(this, [this] { update(); });
    return id;
}

void SimpleAudioEngine::pauseEffect(unsigned int soundId) {
    auto found = _effects.find(soundId);
    if (found != _effects.end()) found->second.voice->pause();
}

void SimpleAudioEngine::resumeEffect(unsigned int soundId) {
    auto found = _effects.find(soundId);
    if (found != _effects.end()) found->second.voice->resume();
}

void SimpleAudioEngine::stopEffect(unsigned int soundId) { _effects.erase(soundId); }

void SimpleAudioEngine::pauseAllEffects() {
    for (auto& entry : _effects) entry.second.voice->pause();
}

void SimpleAudioEngine::resumeAllEffects() {
    for (auto& entry : _effects) entry.second.voice->resume();
}

void SimpleAudioEngine::stopAllEffects() { _effects.clear(); }

void SimpleAudioEngine::preloadEffect(const std::string& filePath) { _effectCache.get(filePath); }

void SimpleAudioEngine::unloadEffect(const std::string& filePath) {
    // Stops the file's effects before dropping its cached buffer.
    for (auto it = _effects.begin(); it != _effects.end();)
        it = it->second.voice->getBuffer().path() == filePath ? _effects.erase(it) : std::next(it);
    _effectCache.drop(filePath);
}

}  // namespace MgSound
