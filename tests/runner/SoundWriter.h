#pragma once
#include <string>

namespace mgtest {

// Writes short test sounds: a 440 Hz tone of the given length.
class SoundWriter {
public:
    // PCM WAV of 8, 16, 24 or 32 bits a sample.
    static bool writeWav(const std::string& path, double seconds, int rate, int channels, int bits = 16);
    // Ogg Vorbis.
    static bool writeOgg(const std::string& path, double seconds, int rate, int channels);
};

}  // namespace mgtest
