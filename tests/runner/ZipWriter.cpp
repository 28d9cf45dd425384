/*
 * Builds a zip archive in one growing buffer. Each add appends a local header and the entry's
 * stored bytes, and keeps an Entry that records where that header starts. finish appends the
 * central directory built from those entries, then the end record, returns the buffer and empties
 * the writer for a new archive.
 */
#include "tests/runner/ZipWriter.h"

#include <zlib.h>

namespace mgtest {
namespace {

// Writes low byte first, as zip requires: 0x0201 appends 0x01, then 0x02.
void put16(std::string& out, uint32_t v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}
void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

std::string rawDeflate(const std::string& data) {
    z_stream zs{};
    // Negative window bits give raw deflate with no zlib header or checksum, which is the form zip
    // method 8 stores.
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound sizes the output so that one Z_FINISH call can end the stream.
    std::string out(deflateBound(&zs, data.size()), '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(&out[0]);
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

}  // namespace

void ZipWriter::add(const std::string& name, const std::string& data, bool deflate, bool link) {
    const std::string stored = deflate ? rawDeflate(data) : data;
    // The CRC and size describe the uncompressed data. Mode 0120777, placed in the high 16 bits,
    // marks a Unix symbolic link.
    Entry e{name,
            static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(data.data()), data.size())),
            static_cast<uint32_t>(data.size()),
            static_cast<uint32_t>(stored.size()),
            static_cast<uint32_t>(_bytes.size()),
            static_cast<uint16_t>(deflate ? 8 : 0),
            link ? 0120777u << 16 : 0u};
    put32(_bytes, 0x04034b50);
    put16(_bytes, 20);
    put16(_bytes, 0);
    put16(_bytes, e.method);
    put32(_bytes, 0);  // time and date
    put32(_bytes, e.crc);
    put32(_bytes, e.compressedSize);
    put32(_bytes, e.size);
    put16(_bytes, static_cast<uint32_t>(name.size()));
    put16(_bytes, 0);
    _bytes += name;
    _bytes += stored;
    _entries.push_back(e);
}

std::string ZipWriter::finish() {
    // The directory starts right after the last entry's data, and the end record points back to
    // it.
    const uint32_t dirOffset = static_cast<uint32_t>(_bytes.size());
    for (const auto& e : _entries) {
        put32(_bytes, 0x02014b50);
        put16(_bytes, 20);
        put16(_bytes, 20);
        put16(_bytes, 0);
        put16(_bytes, e.method);
        put32(_bytes, 0);
        put32(_bytes, e.crc);
        put32(_bytes, e.compressedSize);
        put32(_bytes, e.size);
        put16(_bytes, static_cast<uint32_t>(e.name.size()));
        put16(_bytes, 0);
        put16(_bytes, 0);
        put16(_bytes, 0);
        put16(_bytes, 0);
        put32(_bytes, e.externalAttributes);
        put32(_bytes, e.offset);
        _bytes += e.name;
    }
    const uint32_t dirSize = static_cast<uint32_t>(_bytes.size()) - dirOffset;
    put32(_bytes, 0x06054b50);
    put16(_bytes, 0);
    put16(_bytes, 0);
    put16(_bytes, static_cast<uint32_t>(_entries.size()));
    put16(_bytes, static_cast<uint32_t>(_entries.size()));
    put32(_bytes, dirSize);
    put32(_bytes, dirOffset);
    put16(_bytes, 0);
    std::string out;
    // The swap hands out the bytes and leaves _bytes empty.
    out.swap(_bytes);
    _entries.clear();
    return out;
}

}  // namespace mgtest
