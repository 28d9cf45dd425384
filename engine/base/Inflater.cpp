/*
 * Inflates a whole zlib or gzip buffer in one call, 16 KiB of output at a time, appending each
 * chunk to out until zlib reports the stream end.
 */
#include "engine/base/Inflater.h"

#include <zlib.h>

#include <climits>

namespace mg {

bool Inflater::inflate(const unsigned char* data, size_t size, std::vector<unsigned char>& out, size_t maxBytes) {
    out.clear();
    // The size must fit zlib's unsigned int input count, since all input is handed over at once.
    if (!data || size == 0 || size > UINT_MAX) return false;
    z_stream zs{};
    // 15 window bits, +32: the header tells zlib from gzip.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
    zs.next_in = const_cast<unsigned char*>(data);
    zs.avail_in = static_cast<uInt>(size);
    unsigned char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        status = ::inflate(&zs, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        const size_t produced = sizeof chunk - zs.avail_out;
        // Written as a subtraction so no sum can overflow; out never exceeds maxBytes, so the
        // difference cannot wrap.
        if (produced > maxBytes - out.size()) {
            status = Z_BUF_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (status == Z_OK && produced == 0 && zs.avail_in == 0) status = Z_BUF_ERROR;  // truncated
    }
    inflateEnd(&zs);
    if (status != Z_STREAM_END) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace mg
