#include "engine/audio/SimpleAudioEngine.h"

namespace MgSound {
namespace {
SimpleAudioEngine* g_instance = nullptr;
}

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    if (!g_instance) g_instance = new SimpleAudioEngine();
    return g_instance;
}

void SimpleAudioEngine::end() {
    delete g_instance;
    g_instance = nullptr;
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& filePath, bool loop) {
    _musicPath = filePath;
    _musicLoop = loop;
    _musicLoaded = true;
    _musicPaused = false;
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    _musicLoaded = false;
    _musicPaused = false;
    if (releaseData) _musicPath.clear();
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    if (_musicLoaded) _musicPaused = true;
}

void SimpleAudioEngine::resumeBackgroundMusic() { _musicPaused = false; }

}  // namespace MgSound
