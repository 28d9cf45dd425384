#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBuffer.h"
#include "engine/audio/AudioBufferCache.h"
#include "engine/audio/AudioVoice.h"

namespace MgSound {

// The simple sound player: one background music track and any number of
// effects, each effect addressed by a sound id rising from 1.
class SimpleAudioEngine {
public:
    static SimpleAudioEngine* getInstance();
    // Stops everything and forgets what was loaded; the player itself stays
    // valid (scripts may hold it) and starts afresh.
    static void end();

    // Loads a track to play later; nothing changes when it cannot be loaded.
    void preloadBackgroundMusic(const std::string& filePath);
    void playBackgroundMusic(const std::string& filePath, bool loop = false);
    // releaseData also forgets the loaded track.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Plays the loaded track again from its start.
    void rewindBackgroundMusic();
    // A track is loaded and not playing.
    bool willPlayBackgroundMusic() const;
    bool isBackgroundMusicPlaying() const;
    // Volumes 0 to 1.
    float getBackgroundMusicVolume() const { return _musicVolume; }
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const { return _effectsVolume; }
    void setEffectsVolume(float volume);

    // The new effect's id, or 0 (logged) when it cannot be played.
    unsigned int playEffect(const std::string& filePath, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void pauseEffect(unsigned int soundId);
    void resumeEffect(unsigned int soundId);
    void stopEffect(unsigned int soundId);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const std::string& filePath);
    // Stops the effects of the file and drops its decoded data.
    void unloadEffect(const std::string& filePath);

protected:
    SimpleAudioEngine() = default;

private:
    struct Effect {
        std::unique_ptr<mg::AudioVoice> voice;
        float gain;
    };

    void startMusic();
    void update();
    void reset();

    std::shared_ptr<mg::AudioBuffer> _music;
    std::unique_ptr<mg::AudioVoice> _musicVoice;
    bool _musicLoop = false;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    std::map<unsigned int, Effect> _effects;
    unsigned int _nextEffect = 1;
    mg::AudioBufferCache _effectCache;
};

}  // namespace MgSound
