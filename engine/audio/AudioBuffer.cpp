/*
 * Loads a sound file into a buffer of the OpenAL device and frees that buffer when the object is
 * destroyed.
 */
#include "engine/audio/AudioBuffer.h"

#include <AL/al.h>

#include <climits>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace mg {

std::shared_ptr<AudioBuffer> AudioBuffer::load(const std::string& path) {
    if (!AudioDevice::open()) return nullptr;
    const Data bytes = path.empty() ? Data() : FileUtils::getInstance()->getDataFromFile(path);
    DecodedAudio audio;
    // The reason is rewritten as each stage passes, so the logged line names the last stage that
    // was reached.
    std::string why = "the file is missing or empty";
    if (!bytes.isNull() && AudioDecoder::decode(bytes.getBytes(), bytes.getSize(), &audio, &why)) {
        why = "the sound device refused it";
        // Clears any earlier error so the checks below see only this function's errors.
        alGetError();
        ALuint id = 0;
        alGenBuffers(1, &id);
        // alBufferData takes its byte count as a signed int, so more than INT_MAX / 2 samples,
        // about 1.07 billion, cannot be passed.
        if (audio.samples.size() > INT_MAX / sizeof(int16_t)) {
            why = "the sound is too long";
        } else if (alGetError() == AL_NO_ERROR) {
            alBufferData(id, audio.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, audio.samples.data(),
                         static_cast<ALsizei>(audio.samples.size() * sizeof(int16_t)), audio.sampleRate);
            if (alGetError() == AL_NO_ERROR)
                return std::shared_ptr<AudioBuffer>(new AudioBuffer(id, path, audio.duration(), audio.channels));
        }
        if (alIsBuffer(id)) alDeleteBuffers(1, &id);
    }
    log("Audio: cannot play \"%s\": %s", path.c_str(), why.c_str());
    return nullptr;
}

AudioBuffer::~AudioBuffer() { alDeleteBuffers(1, &_id); }

}  // namespace mg
