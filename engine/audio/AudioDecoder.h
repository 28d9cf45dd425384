#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mg {

// Sound decoded to interleaved signed 16-bit samples.
struct DecodedAudio {
    int channels = 0;  // 1 or 2
    int sampleRate = 0;
    std::vector<int16_t> samples;

    size_t frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
    double duration() const { return sampleRate ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

// Decodes WAV (PCM, 8 to 32 bits) and Ogg Vorbis files held in memory, mono
// or stereo. Anything else, or a damaged file, fails with a reason.
class AudioDecoder {
public:
    // The longest sound decoded, in seconds.
    static constexpr double kMaxDuration = 30 * 60;

    static bool decode(const unsigned char* bytes, size_t size, DecodedAudio* out, std::string* why);

private:
    static bool decodeWav(const unsigned char* bytes, size_t size, DecodedAudio* out, std::string* why);
    static bool decodeOgg(const unsigned char* bytes, size_t size, DecodedAudio* out, std::string* why);
};

}  // namespace mg
