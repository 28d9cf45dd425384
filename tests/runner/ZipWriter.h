#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mgtest {

// Builds zip archives in memory for tests: stored or deflated entries.
class ZipWriter {
public:
    // With link, the entry is marked as a symbolic link to data.
    void add(const std::string& name, const std::string& data, bool deflate = false, bool link = false);
    std::string finish();

private:
    struct Entry {
        std::string name;
        uint32_t crc, size, compressedSize, offset;
        uint16_t method;
        uint32_t externalAttributes;
    };
    std::string _bytes;
    std::vector<Entry> _entries;
};

}  // namespace mgtest
