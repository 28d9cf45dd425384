#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBuffer.h"

namespace mg {

// Decoded sounds by the path they were asked for. A buffer dropped here lives
// on while a voice still plays it.
class AudioBufferCache {
public:
    // The cached buffer, loaded on first use; null when it cannot be loaded
    // (nothing is cached then).
    std::shared_ptr<AudioBuffer> get(const std::string& path);
    void drop(const std::string& path) { _buffers.erase(path); }
    void clear() { _buffers.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<AudioBuffer>> _buffers;
};

}  // namespace mg
