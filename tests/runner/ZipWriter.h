#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mgtest {

// Builds zip archives in memory for tests: stored or deflated entries.
class ZipWriter {
public:
    void add(const std::string& name, const std::string& data, bool deflate = false);
    std::string finish();

private:
    struct Entry {
        std::string name;
        uint32_t crc, size, compressedSize, offset;
        uint16_t method;
    };
    std::string _bytes;
    std::vector<Entry> _entries;
};

}  // namespace mgtest
