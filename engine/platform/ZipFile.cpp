/*
 * Reads a zip archive straight from the caller's buffer without copying it. createWithBuffer finds
 * the end-of-central-directory record and turns every central header into an Entry. Later lookups
 * search those entries by exact name. getFileData reads an entry's local header only when asked,
 * to find where the data starts, then copies or inflates the data into a malloc'd buffer and
 * checks its CRC. The two name iteration functions share _cursor.
 */
#include "engine/platform/ZipFile.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace mg {
namespace {

constexpr uint32_t kLocalHeaderSig = 0x04034b50;
constexpr uint32_t kCentralHeaderSig = 0x02014b50;
constexpr uint32_t kEndOfDirSig = 0x06054b50;
constexpr size_t kLocalHeaderSize = 30;
constexpr size_t kCentralHeaderSize = 46;
constexpr size_t kEndOfDirSize = 22;
constexpr size_t kMaxCommentSize = 0xFFFF;

uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// True when [offset, offset + length) lies inside a buffer of the given size.
bool fits(size_t size, size_t offset, size_t length) { return offset <= size && length <= size - offset; }

}  // namespace

ZipFile* ZipFile::createWithBuffer(const void* buffer, size_t size) {
    // At least 22 bytes, so that _size - kEndOfDirSize in readCentralDirectory cannot wrap.
    if (!buffer || size < kEndOfDirSize) return nullptr;
    auto* zip = new ZipFile(static_cast<const unsigned char*>(buffer), size);
    if (!zip->readCentralDirectory()) {
        delete zip;
        return nullptr;
    }
    return zip;
}

bool ZipFile::readCentralDirectory() {
    // The end record sits in the last 22 bytes plus at most a 64 KB comment.
    size_t end = _size - kEndOfDirSize;
    const size_t lowest = end > kMaxCommentSize ? end - kMaxCommentSize : 0;
    for (;; --end) {
        // Scans backwards. A match also needs the comment-length field to equal the bytes after
        // the record: in a 100-byte buffer with the record at 70, the comment must be 8 bytes, so
        // a signature lying inside a comment is passed over.
        if (le32(_data + end) == kEndOfDirSig && le16(_data + end + 20) == _size - end - kEndOfDirSize) break;
        if (end == lowest) return false;
    }
    const unsigned char* eocd = _data + end;
    const uint16_t disk = le16(eocd + 4), dirDisk = le16(eocd + 6);
    const uint16_t count = le16(eocd + 10);
    const uint32_t dirSize = le32(eocd + 12), dirOffset = le32(eocd + 16);
    // The count of entries on this disk must equal the total count.
    if (disk != 0 || dirDisk != 0 || count != le16(eocd + 8)) return false;  // multi-volume
    // The directory must lie wholly before the end record.
    if (!fits(end, dirOffset, dirSize)) return false;

    size_t pos = dirOffset;
    const size_t dirEnd = size_t(dirOffset) + dirSize;
    _entries.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
        if (!fits(dirEnd, pos, kCentralHeaderSize)) return false;
        const unsigned char* h = _data + pos;
        if (le32(h) != kCentralHeaderSig) return false;
        const size_t nameLen = le16(h + 28), extraLen = le16(h + 30), commentLen = le16(h + 32);
        // The name, extra field and comment must also end inside the directory.
        if (!fits(dirEnd, pos + kCentralHeaderSize, nameLen + extraLen + commentLen)) return false;
        Entry e;
        e.flags = le16(h + 8);
        e.method = le16(h + 10);
        e.crc = le32(h + 16);
        e.compressedSize = le32(h + 20);
        e.size = le32(h + 24);
        e.externalAttributes = le32(h + 38);
        e.localOffset = le32(h + 42);
        e.name.assign(reinterpret_cast<const char*>(h + kCentralHeaderSize), nameLen);
        _entries.push_back(std::move(e));
        pos += kCentralHeaderSize + nameLen + extraLen + commentLen;
    }
    return true;
}

std::string ZipFile::getFirstFilename() {
    _cursor = 0;
    return getNextFilename();
}

std::string ZipFile::getNextFilename() {
    if (_cursor >= _entries.size()) return {};
    return _entries[_cursor++].name;
}

const ZipFile::Entry* ZipFile::find(const std::string& fileName) const {
    // With repeated names, the first entry in the directory wins.
    for (const auto& e : _entries)
        if (e.name == fileName) return &e;
    return nullptr;
}

bool ZipFile::fileExists(const std::string& fileName) const { return find(fileName) != nullptr; }

bool ZipFile::isEmptyFile(const std::string& fileName) const {
    const Entry* e = find(fileName);
    return e && e->size == 0;
}

bool ZipFile::isSymbolicLink(const std::string& fileName) const {
    const Entry* e = find(fileName);
    // The upper 16 bits hold the Unix mode; 0170000 masks the file type and 0120000 is a symbolic
    // link.
    return e && ((e->externalAttributes >> 16) & 0170000u) == 0120000u;
}

unsigned char* ZipFile::getFileData(const std::string& fileName, size_t* size) const {
    if (size) *size = 0;
    const Entry* e = find(fileName);
    // Encrypted entries and sizes beyond the limit (ZIP64 markers included) are not read.
    if (!e || e->size == 0 || (e->flags & 1) || e->size > MAX_ENTRY_SIZE) return nullptr;
    // The local header must lie inside the buffer and start with its own signature.
    if (!fits(_size, e->localOffset, kLocalHeaderSize)) return nullptr;
    const unsigned char* h = _data + e->localOffset;
    if (le32(h) != kLocalHeaderSig) return nullptr;
    // The local header's own name and extra lengths are used because they may differ from the
    // central ones; an entry at offset 0 with an 8-byte name and no extra field has its data at
    // 38.
    const size_t dataOffset = size_t(e->localOffset) + kLocalHeaderSize + le16(h + 26) + le16(h + 28);
    if (!fits(_size, dataOffset, e->compressedSize)) return nullptr;
    const unsigned char* in = _data + dataOffset;

    auto* out = static_cast<unsigned char*>(std::malloc(e->size));
    if (!out) return nullptr;
    bool ok = false;
    if (e->method == 0) {
        // Stored data must have equal compressed and plain sizes.
        ok = e->compressedSize == e->size;
        if (ok) std::memcpy(out, in, e->size);
    } else if (e->method == Z_DEFLATED) {
        z_stream zs{};
        // Negative window bits select raw deflate without a zlib header, the form zip uses.
        if (inflateInit2(&zs, -MAX_WBITS) == Z_OK) {
            zs.next_in = const_cast<Bytef*>(in);
            zs.avail_in = e->compressedSize;
            zs.next_out = out;
            zs.avail_out = e->size;
            // The output room is the declared size: a stream that wants more fails.
            ok = inflate(&zs, Z_FINISH) == Z_STREAM_END && zs.total_out == e->size;
            inflateEnd(&zs);
        }
    }
    // Any other method leaves ok false; a result whose CRC differs from the directory's is freed
    // as well.
    if (ok) ok = crc32(0L, out, e->size) == e->crc;
    if (!ok) {
        std::free(out);
        return nullptr;
    }
    if (size) *size = e->size;
    return out;
}

}  // namespace mg
