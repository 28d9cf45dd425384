#pragma once
#include <functional>
#include <string>

#include "engine/audio/AudioProfile.h"

namespace mg {
namespace experimental {

// Plays sound files and addresses each playing sound by an audio id. All
// static; the device opens on first use. Finish callbacks run on the main
// thread, from the director's frame.
class AudioEngine {
public:
    enum class AudioState { ERROR = -1, INITIALIZING, PLAYING, PAUSED };

    static constexpr int INVALID_AUDIO_ID = -1;
    static constexpr float TIME_UNKNOWN = -1.0f;
    // The ceiling of setMaxAudioInstance, and the first maximum.
    static constexpr int MAX_AUDIOINSTANCES = 32;

    static bool lazyInit();
    // Stops every sound (no finish callback runs) and empties the cache.
    // Profiles the engine gave out stay valid.
    static void end();

    // The id of the new sound, or INVALID_AUDIO_ID (logged) when the file cannot
    // be played or a limit refuses it. The profile is copied into the
    // engine's profile of its name; none plays under the default profile.
    static int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f,
                      const AudioProfile* profile = nullptr);

    static void setLoop(int audioID, bool loop);
    static bool isLoop(int audioID);
    static void setVolume(int audioID, float volume);
    static float getVolume(int audioID);
    static void pause(int audioID);
    static void pauseAll();
    static void resume(int audioID);
    static void resumeAll();
    static void stop(int audioID);
    static void stopAll();
    static bool setCurrentTime(int audioID, float time);
    static float getCurrentTime(int audioID);
    static float getDuration(int audioID);
    static AudioState getState(int audioID);

    // Called once with the id and the file when that sound ends by itself. A
    // callback that cannot run any more (the sound stopped, replaced, unknown
    // id) is dropped.
    static void setFinishCallback(int audioID, const std::function<void(int, const std::string&)>& callback);

    static int getMaxAudioInstance();
    // False for a number outside 1 to MAX_AUDIOINSTANCES.
    static bool setMaxAudioInstance(int maxInstances);

    // Stops the sounds of the file and drops its decoded data.
    static void uncache(const std::string& filePath);
    static void uncacheAll();

    static AudioProfile* getProfile(int audioID);
    static AudioProfile* getProfile(const std::string& profileName);
    static AudioProfile* getDefaultProfile();

private:
    static void update();
};

}  // namespace experimental
}  // namespace mg
