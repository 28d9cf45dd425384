#pragma once
#include <memory>
#include <string>

namespace mg {

// A decoded sound file held by the sound device.
class AudioBuffer {
public:
    // Reads a file through the search paths and decodes it; null, with a
    // log line, when there is no device or the file is missing or unreadable.
    static std::shared_ptr<AudioBuffer> load(const std::string& path);
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    unsigned int id() const { return _id; }
    const std::string& path() const { return _path; }
    double duration() const { return _duration; }
    int channels() const { return _channels; }

private:
    AudioBuffer(unsigned int id, std::string path, double duration, int channels)
        : _id(id), _path(std::move(path)), _duration(duration), _channels(channels) {}

    unsigned int _id;
    std::string _path;
    double _duration;
    int _channels;
};

}  // namespace mg
