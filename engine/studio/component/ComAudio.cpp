/*
 * Hands each audio call to the shared SimpleAudioEngine, so every ComAudio drives the same music
 * channel and effects. The component itself keeps only a file name and a loop flag. The
 * argument-free playBackgroundMusic and playEffect use these; the other overloads take their own
 * file and default loop to false.
 */
#include "engine/studio/component/ComAudio.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/InitAutoreleased.h"

namespace mgstudio {
namespace {

// Looked up on every call rather than stored, so no component keeps an engine pointer of its own.
MgSound::SimpleAudioEngine* audio() { return MgSound::SimpleAudioEngine::getInstance(); }
// A null file becomes an empty string, because building a std::string from a null char pointer is
// undefined.
std::string text(const char* s) { return s ? s : ""; }

}  // namespace

ComAudio* ComAudio::create() {
    return mg::initAutoreleased(new ComAudio(), [](ComAudio* com) { return com->init(); });
}

// A static call on the engine class, not on this component's file or flag, so it reaches sound
// started by any component.
void ComAudio::end() { MgSound::SimpleAudioEngine::end(); }
void ComAudio::preloadBackgroundMusic(const char* file) { audio()->preloadBackgroundMusic(text(file)); }
void ComAudio::playBackgroundMusic(const char* file, bool loop) { audio()->playBackgroundMusic(text(file), loop); }
void ComAudio::playBackgroundMusic(const char* file) { audio()->playBackgroundMusic(text(file), false); }
// Plays the file and loop flag set through setFile and setLoop; the scene reader fills these from
// a component's "file" and "loop" members.
void ComAudio::playBackgroundMusic() { audio()->playBackgroundMusic(_file, _loop); }
void ComAudio::stopBackgroundMusic(bool releaseData) { audio()->stopBackgroundMusic(releaseData); }
// Passes false, so the loaded music data is kept for a later play.
void ComAudio::stopBackgroundMusic() { audio()->stopBackgroundMusic(false); }
void ComAudio::pauseBackgroundMusic() { audio()->pauseBackgroundMusic(); }
void ComAudio::resumeBackgroundMusic() { audio()->resumeBackgroundMusic(); }
void ComAudio::rewindBackgroundMusic() { audio()->rewindBackgroundMusic(); }
bool ComAudio::willPlayBackgroundMusic() { return audio()->willPlayBackgroundMusic(); }
bool ComAudio::isBackgroundMusicPlaying() { return audio()->isBackgroundMusicPlaying(); }
float ComAudio::getBackgroundMusicVolume() { return audio()->getBackgroundMusicVolume(); }
void ComAudio::setBackgroundMusicVolume(float volume) { audio()->setBackgroundMusicVolume(volume); }
float ComAudio::getEffectsVolume() { return audio()->getEffectsVolume(); }
void ComAudio::setEffectsVolume(float volume) { audio()->setEffectsVolume(volume); }
// The returned id is what pauseEffect, resumeEffect and stopEffect take to address this one sound.
unsigned int ComAudio::playEffect(const char* file, bool loop) { return audio()->playEffect(text(file), loop); }
unsigned int ComAudio::playEffect(const char* file) { return audio()->playEffect(text(file), false); }
unsigned int ComAudio::playEffect() { return audio()->playEffect(_file, _loop); }
void ComAudio::pauseEffect(unsigned int soundId) { audio()->pauseEffect(soundId); }
void ComAudio::resumeEffect(unsigned int soundId) { audio()->resumeEffect(soundId); }
void ComAudio::stopEffect(unsigned int soundId) { audio()->stopEffect(soundId); }
void ComAudio::pauseAllEffects() { audio()->pauseAllEffects(); }
void ComAudio::resumeAllEffects() { audio()->resumeAllEffects(); }
void ComAudio::stopAllEffects() { audio()->stopAllEffects(); }
void ComAudio::preloadEffect(const char* file) { audio()->preloadEffect(text(file)); }
void ComAudio::unloadEffect(const char* file) { audio()->unloadEffect(text(file)); }

}  // namespace mgstudio
