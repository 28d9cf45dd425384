#pragma once
#include <string>

#include "engine/2d/nodes/Component.h"

namespace mgstudio {

// A component that plays its file, as music or as an effect, through the
// simple audio engine.
class ComAudio : public mg::Component {
public:
    static ComAudio* create();
    static mg::Ref* createInstance() { return create(); }
    ComAudio() { setName("ComAudio"); }

    void setFile(const char* file) { _file = file ? file : ""; }
    const char* getFile() const { return _file.c_str(); }
    void setLoop(bool loop) { _loop = loop; }
    bool isLoop() const { return _loop; }

    // Stops everything the audio engine plays and forgets what it loaded.
    void end();
    void preloadBackgroundMusic(const char* file);
    // Without a file: the component's file and loop flag.
    void playBackgroundMusic(const char* file, bool loop);
    void playBackgroundMusic(const char* file);
    void playBackgroundMusic();
    void stopBackgroundMusic(bool releaseData);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume();
    void setEffectsVolume(float volume);
    unsigned int playEffect(const char* file, bool loop);
    unsigned int playEffect(const char* file);
    unsigned int playEffect();
    void pauseEffect(unsigned int soundId);
    void resumeEffect(unsigned int soundId);
    void stopEffect(unsigned int soundId);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const char* file);
    void unloadEffect(const char* file);

private:
    std::string _file;
    bool _loop = false;
};

}  // namespace mgstudio
