/*
 * Checks the audio decoder on WAV files of each sample size and on Ogg Vorbis files written by
 * SoundWriter, and the audio engine's profiles and finish callback. Decoding fills channels, rate
 * and interleaved samples, or fails with a reason string and no samples. The engine test plays a
 * short blip and steps the director's main loop until the finish callback has run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "tests/cpp/support/TempDir.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/platform/FileUtils.h"
#include "tests/runner/SoundWriter.h"

namespace {

using mg::AudioDecoder;
using mg::DecodedAudio;
using mg::experimental::AudioEngine;
using mgtest::SoundWriter;

// Reads the whole file as bytes in a string.
std::string bytesOf(const std::string& path) { return mg::FileUtils::getInstance()->getStringFromFile(path); }

// Passes the string's bytes on as unsigned chars; why receives the reason for a failure.
bool decode(const std::string& bytes, DecodedAudio* out, std::string* why) {
    return AudioDecoder::decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out, why);
}

TEST(AudioDecoder, WavOfEachSampleSizeAndOggDecodeToTheirLength) {
    TempDir dir;
    struct Case {
        const char* name;
        bool ogg;
        int rate, channels, bits;
    } cases[] = {{"mono8.wav", false, 8000, 1, 8},      {"stereo16.wav", false, 22050, 2, 16},
                 {"mono24.wav", false, 44100, 1, 24},   {"stereo32.wav", false, 48000, 2, 32},
                 {"mono.ogg", true, 22050, 1, 16},      {"stereo.ogg", true, 44100, 2, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.path() + c.name;
        ASSERT_TRUE(c.ogg ? SoundWriter::writeOgg(path, 0.25, c.rate, c.channels)
                          : SoundWriter::writeWav(path, 0.25, c.rate, c.channels, c.bits));
        DecodedAudio audio;
        std::string why;
        ASSERT_TRUE(decode(bytesOf(path), &audio, &why)) << why;
        EXPECT_EQ(audio.channels, c.channels);
        EXPECT_EQ(audio.sampleRate, c.rate);
        EXPECT_NEAR(audio.duration(), 0.25, 0.01);
        // The tone's first quarter period rises to half of full scale.
        const size_t quarter = static_cast<size_t>(c.rate / 440 / 4) * c.channels;
        EXPECT_NEAR(audio.samples[quarter], 16384, 1500);
        EXPECT_NEAR(audio.samples[0], 0, 1500);
    }
}

TEST(AudioDecoder, DamagedAndForeignFilesFailWithAReason) {
    TempDir dir;
    ASSERT_TRUE(SoundWriter::writeWav(dir.path() + "a.wav", 0.1, 8000, 1));
    ASSERT_TRUE(SoundWriter::writeOgg(dir.path() + "a.ogg", 0.1, 8000, 1));
    const std::string wav = bytesOf(dir.path() + "a.wav");
    const std::string ogg = bytesOf(dir.path() + "a.ogg");
    std::string threeChannels = wav;
    // In the 44 byte header, byte 22 is the low byte of the channel count.
    threeChannels[22] = 3;
    std::string unknownChunkSize = wav;
    unknownChunkSize[16] = '\xff';  // the format chunk claims more than the file holds
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a WAV or Ogg Vorbis file"},
        {"hello", "not a WAV or Ogg Vorbis file"},
        {wav.substr(0, 12), "the WAV file has no format or no data"},
        {wav.substr(0, 40), "the WAV file has no format or no data"},
        {unknownChunkSize, "the WAV file has no format or no data"},
        {threeChannels, "only mono and stereo sound is played"},
        {ogg.substr(0, 30), "the Ogg file holds no Vorbis stream"},
        {"OggS" + std::string(200, '\x01'), "the Ogg file holds no Vorbis stream"},
    };
    for (const auto& c : cases) {
        DecodedAudio audio;
        std::string why;
        EXPECT_FALSE(decode(c.first, &audio, &why)) << c.second;
        EXPECT_EQ(why, c.second);
        EXPECT_TRUE(audio.samples.empty());
    }
    // A WAV cut inside its data plays what it holds.
    DecodedAudio cut;
    std::string why;
    // 44 header bytes plus 1001 data bytes: at two bytes a sample, 500 whole samples, with the odd
    // byte dropped.
    ASSERT_TRUE(decode(wav.substr(0, 44 + 1001), &cut, &why)) << why;
    EXPECT_EQ(cut.samples.size(), 500u);
}

TEST(AudioEngine, ProfilesByIdAndTheFinishCallbackOnTheFrame) {
    TempDir dir;
    const std::string path = dir.path() + "blip.wav";
    ASSERT_TRUE(SoundWriter::writeWav(path, 0.02, 8000, 1));
    // Starts from an ended engine, so no earlier sound or profile is left.
    AudioEngine::end();
    mg::experimental::AudioProfile profile;
    profile.name = "blips";
    const int id = AudioEngine::play2d(path, false, 1.0f, &profile);
    ASSERT_GE(id, 0);
    ASSERT_NE(AudioEngine::getProfile(id), nullptr);
    EXPECT_EQ(AudioEngine::getProfile(id), AudioEngine::getProfile("blips"));
    // The engine keeps its own copy of the profile, found by the id and by the profile's name.
    EXPECT_NE(AudioEngine::getProfile(id), &profile);
    int calls = 0;
    AudioEngine::setFinishCallback(id, [&](int finished, const std::string& file) {
        ++calls;
        EXPECT_EQ(finished, id);
        EXPECT_EQ(file, path);
    });
    // The callback runs from the director's frame only, once.
    for (int frame = 0; frame < 5000 && calls == 0; ++frame) {
        mg::Director::getInstance()->mainLoop();
        if (calls == 0) usleep(1000);
    }
    mg::Director::getInstance()->mainLoop();
    EXPECT_EQ(calls, 1);
    // Once finished, the id is unknown: its state reads ERROR and it has no profile.
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getProfile(id), nullptr);
    AudioEngine::end();
}

}  // namespace
