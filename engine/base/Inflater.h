#pragma once
#include <cstddef>
#include <vector>

namespace mg {

// zlib and gzip streams to bytes, with a bound on what they may expand to.
class Inflater {
public:
    // The stream's bytes (the format told by its header); false, with out
    // empty, for a damaged or truncated stream or one that expands to more
    // than maxBytes.
    static bool inflate(const unsigned char* data, size_t size, std::vector<unsigned char>& out, size_t maxBytes);
    static bool isGzip(const unsigned char* data, size_t size) {
        return size >= 2 && data[0] == 0x1f && data[1] == 0x8b;
    }
};

}  // namespace mg
