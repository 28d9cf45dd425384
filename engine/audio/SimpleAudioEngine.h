#pragma once
#include <string>

namespace MgSound {

// The simple sound player: one background music track. Headless: it keeps
// the player's state, nothing is heard.
class SimpleAudioEngine {
public:
    static SimpleAudioEngine* getInstance();
    // Stops everything and releases the player; the next getInstance makes a new one.
    static void end();

    void playBackgroundMusic(const std::string& filePath, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return _musicLoaded && !_musicPaused; }

protected:
    SimpleAudioEngine() = default;

    std::string _musicPath;
    bool _musicLoop = false;
    bool _musicLoaded = false;
    bool _musicPaused = false;
};

}  // namespace MgSound
