/*
 * Keeps every sound of the audio-id engine in one State that is never destroyed: a map from id to
 * voice, profile and finish callback, a buffer cache, and named profiles. play2d checks the global
 * cap, the profile's cap and its minimum delay before making a voice, then starts per-frame
 * polling. update, run by that polling, removes sounds whose voices have stopped, runs their
 * finish callbacks and stops polling once none remain. The other calls look sounds up by id and do
 * nothing for an unknown one.
 */
#include "engine/audio/AudioEngine.h"

#include <chrono>
#include <climits>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBufferCache.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioVoice.h"
#include "engine/base/Log.h"

namespace mg {
namespace experimental {
namespace {

using Clock = std::chrono::steady_clock;
using FinishCallback = std::function<void(int, const std::string&)>;

// The limits of one profile name, with the time of its last accepted play; played says whether
// lastPlay holds a time yet.
struct ProfileState {
    AudioProfile profile;
    bool played = false;
    Clock::time_point lastPlay;
};

struct Sound {
    std::unique_ptr<AudioVoice> voice;
    // Points into State::profiles, whose entries are never erased, so the pointer stays valid.
    ProfileState* profile;
    FinishCallback finished;
};

// The engine's state. It is never destroyed, so the profiles it gave out
// stay valid for the program's life.
struct State {
    std::map<int, Sound> sounds;
    AudioBufferCache cache;
    std::unordered_map<std::string, std::unique_ptr<ProfileState>> profiles;
    ProfileState* defaultProfile;
    int nextId = 0;
    int maxInstances = AudioEngine::MAX_AUDIOINSTANCES;

    // The default profile is stored under the name default, so a profile passed with that name
    // replaces its limits.
    State() {
        auto made = std::make_unique<ProfileState>();
        made->profile.name = "default";
        defaultProfile = made.get();
        profiles.emplace(made->profile.name, std::move(made));
    }

    ProfileState& profileNamed(const std::string& name) {
        std::unique_ptr<ProfileState>& entry = profiles[name];
        if (!entry) entry = std::make_unique<ProfileState>();
        return *entry;
    }

    Sound* find(int id) {
        auto found = sounds.find(id);
        return found == sounds.end() ? nullptr : &found->second;
    }

    // Counts by walking every sound, so each play2d with a profile costs time linear in the number
    // of sounds playing.
    int playing(const ProfileState* profile) const {
        int n = 0;
        for (const auto& entry : sounds) n += entry.second.profile == profile;
        return n;
    }
};

State& state() {
    static State* s = new State();
    return *s;
}

int target;  // the engine's key on the scheduler

int refuse(const std::string& path, const char* why) {
    log("Audio: cannot play \"%s\": %s", path.c_str(), why);
    return AudioEngine::INVALID_AUDIO_ID;
}

}  // namespace

bool AudioEngine::lazyInit() { return AudioDevice::open(); }

void AudioEngine::end() {
    stopAll();
    state().cache.clear();
    AudioDevice::stopPolling(&target);
}

int AudioEngine::play2d(const std::string& filePath, bool loop, float volume, const AudioProfile* profile) {
    if (!lazyInit()) return INVALID_AUDIO_ID;
    State& s = state();
    if (static_cast<int>(s.sounds.size()) >= s.maxInstances) return refuse(filePath, "too many sounds are playing");
    ProfileState& limits = profile ? s.profileNamed(profile->name) : *s.defaultProfile;
    // The passed profile overwrites the stored limits on every call, including one that is refused
    // below.
    if (profile) limits.profile = *profile;
    const AudioProfile& p = limits.profile;
    if (p.maxInstances && static_cast<unsigned>(s.playing(&limits)) >= p.maxInstances)
        return refuse(filePath, "its profile plays as many sounds as it may");
    const Clock::time_point now = Clock::now();
    // With minDelay 0.5 and the last accepted play 0.3 seconds ago, this call is refused; only
    // accepted plays reset the clock.
    if (limits.played && std::chrono::duration<double>(now - limits.lastPlay).count() < p.minDelay)
        return refuse(filePath, "its profile's delay between plays has not passed");
    std::unique_ptr<AudioVoice> voice = AudioVoice::create(s.cache.get(filePath));
    // No log here, because the buffer load and the voice creation have already logged their
    // reason.
    if (!voice) return INVALID_AUDIO_ID;
    voice->setLoop(loop);
    voice->setGain(volume);
    voice->play();
    limits.played = true;
    limits.lastPlay = now;
    const int id = s.nextId;
    // Ids wrap from INT_MAX to 0; a sound still held at a reused id is replaced, which destroys
    // its voice and drops its callback.
    s.nextId = s.nextId == INT_MAX ? 0 : s.nextId + 1;
    s.sounds[id] = Sound{std::move(voice), &limits, nullptr};
    AudioDevice::poll(&target, update);
    return id;
}

void AudioEngine::update() {
    State& s = state();
    // Ended ids are gathered first because the callbacks run below may stop sounds and change the
    // map.
    std::vector<int> ended;
    for (const auto& entry : s.sounds)
        if (entry.second.voice->hasEnded()) ended.push_back(entry.first);
    for (int id : ended) {
        auto found = s.sounds.find(id);  // an earlier callback may have stopped it
        if (found == s.sounds.end()) continue;
        // The callback and path are taken out before erase destroys the voice, so the callback
        // runs after the sound is gone and getState for that id reports ERROR.
        FinishCallback finished = std::move(found->second.finished);
        const std::string path = found->second.voice->getBuffer().path();
        s.sounds.erase(found);
        if (finished) finished(id, path);
    }
    if (s.sounds.empty()) AudioDevice::stopPolling(&target);
}

void AudioEngine::setLoop(int audioID, bool loop) {
    if (Sound* sound = state().find(audioID)) sound->voice->setLoop(loop);
}

bool AudioEngine::isLoop(int audioID) {
    Sound* sound = state().find(audioID);
    return sound && sound->voice->isLoop();
}

void AudioEngine::setVolume(int audioID, float volume) {
    if (Sound* sound = state().find(audioID)) sound->voice->setGain(volume);
}

float AudioEngine::getVolume(int audioID) {
    Sound* sound = state().find(audioID);
    return sound ? sound->voice->getGain() : 0.0f;
}

void AudioEngine::pause(int audioID) {
    if (Sound* sound = state().find(audioID)) sound->voice->pause();
}

void AudioEngine::pauseAll() {
    for (auto& entry : state().sounds) entry.second.voice->pause();
}

void AudioEngine::resume(int audioID) {
    if (Sound* sound = state().find(audioID)) sound->voice->resume();
}

void AudioEngine::resumeAll() {
    for (auto& entry : state().sounds) entry.second.voice->resume();
}

// Erasing destroys the voice, which stops its source; no finish callback runs.
void AudioEngine::stop(int audioID) { state().sounds.erase(audioID); }

void AudioEngine::stopAll() {
    std::map<int, Sound> gone;
    gone.swap(state().sounds);  // callbacks dropped with them may reach the engine
}

bool AudioEngine::setCurrentTime(int audioID, float time) {
    Sound* sound = state().find(audioID);
    return sound && sound->voice->setCurrentTime(time);
}

float AudioEngine::getCurrentTime(int audioID) {
    Sound* sound = state().find(audioID);
    return sound ? static_cast<float>(sound->voice->getCurrentTime()) : TIME_UNKNOWN;
}

float AudioEngine::getDuration(int audioID) {
    Sound* sound = state().find(audioID);
    return sound ? static_cast<float>(sound->voice->getBuffer().duration()) : TIME_UNKNOWN;
}

AudioEngine::AudioState AudioEngine::getState(int audioID) {
    Sound* sound = state().find(audioID);
    if (!sound) return AudioState::ERROR;
    return sound->voice->isPaused() ? AudioState::PAUSED : AudioState::PLAYING;
}

void AudioEngine::setFinishCallback(int audioID, const FinishCallback& callback) {
    if (Sound* sound = state().find(audioID)) {
        // The old callback is moved out and destroyed at the end of this block, after the new one
        // is in place.
        FinishCallback old = std::move(sound->finished);
        sound->finished = callback;
    }
}

int AudioEngine::getMaxAudioInstance() { return state().maxInstances; }

// Lowering the cap stops no playing sound; it only refuses new ones until enough have ended.
bool AudioEngine::setMaxAudioInstance(int maxInstances) {
    if (maxInstances < 1 || maxInstances > MAX_AUDIOINSTANCES) return false;
    state().maxInstances = maxInstances;
    return true;
}

void AudioEngine::uncache(const std::string& filePath) {
    State& s = state();
    std::vector<Sound> gone;
    // Matching sounds move to gone and are destroyed when the function returns, after the cache
    // has dropped its buffer.
    for (auto it = s.sounds.begin(); it != s.sounds.end();) {
        if (it->second.voice->getBuffer().path() == filePath) {
            gone.push_back(std::move(it->second));
            it = s.sounds.erase(it);
        } else {
            ++it;
        }
    }
    s.cache.drop(filePath);
}

void AudioEngine::uncacheAll() {
    stopAll();
    state().cache.clear();
}

AudioProfile* AudioEngine::getProfile(int audioID) {
    Sound* sound = state().find(audioID);
    // The returned pointer points into State's profiles and stays valid after the sound ends.
    return sound ? &sound->profile->profile : nullptr;
}

AudioProfile* AudioEngine::getProfile(const std::string& profileName) {
    auto& profiles = state().profiles;
    auto found = profiles.find(profileName);
    return found == profiles.end() ? nullptr : &found->second->profile;
}

AudioProfile* AudioEngine::getDefaultProfile() { return &state().defaultProfile->profile; }

}  // namespace experimental
}  // namespace mg
