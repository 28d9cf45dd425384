/*
 * Returns the cached buffer or loads it; only successful loads are stored, so a path that failed
 * is tried again on the next call.
 */
#include "engine/audio/AudioBufferCache.h"

namespace mg {

std::shared_ptr<AudioBuffer> AudioBufferCache::get(const std::string& path) {
    auto found = _buffers.find(path);
    if (found != _buffers.end()) return found->second;
    std::shared_ptr<AudioBuffer> buffer = AudioBuffer::load(path);
    if (buffer) _buffers.emplace(path, buffer);
    return buffer;
}

}  // namespace mg
