#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mg {

// Reads a zip archive held in memory (stored and deflated entries). Every
// header is bounds-checked against the buffer; an entry inflates to at most
// its declared size, which may not exceed MAX_ENTRY_SIZE, and must match its CRC.
class ZipFile {
public:
    static constexpr uint32_t MAX_ENTRY_SIZE = 64u << 20;

    // Null when the bytes are not a zip archive. The buffer must outlive the archive.
    static ZipFile* createWithBuffer(const void* buffer, size_t size);

    // Entry names in archive order; an empty name after the last one.
    std::string getFirstFilename();
    std::string getNextFilename();
    bool fileExists(const std::string& fileName) const;
    // Whether the entry exists and holds no bytes.
    bool isEmptyFile(const std::string& fileName) const;
    // Whether the entry was archived as a symbolic link (Unix mode in its
    // external attributes).
    bool isSymbolicLink(const std::string& fileName) const;

    // A malloc'd copy of the entry (free() it), or null for a missing, empty
    // or unreadable entry; size receives its length (0 when null).
    unsigned char* getFileData(const std::string& fileName, size_t* size) const;

private:
    struct Entry {
        std::string name;
        uint16_t method;
        uint16_t flags;
        uint32_t crc;
        uint32_t compressedSize;
        uint32_t size;
        uint32_t localOffset;
        uint32_t externalAttributes;
    };

    ZipFile(const unsigned char* data, size_t size) : _data(data), _size(size) {}
    bool readCentralDirectory();
    const Entry* find(const std::string& fileName) const;

    const unsigned char* _data;
    size_t _size;
    std::vector<Entry> _entries;
    size_t _cursor = 0;
};

}  // namespace mg
