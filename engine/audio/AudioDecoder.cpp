/*
 * Decodes WAV and Ogg Vorbis bytes held in memory into interleaved 16-bit samples. decode picks a
 * decoder by the file's magic bytes. The WAV path walks the RIFF chunks and converts the samples
 * itself, while the Ogg path feeds the bytes to libvorbisfile through memory callbacks over a
 * cursor. Both paths check channels and rate with formatFits, cap the length at kMaxDuration, and
 * report failure through fail, which fills in the optional reason.
 */
#include "engine/audio/AudioDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace mg {
namespace {

// Casting the top byte before its 24-bit shift keeps the shift out of signed int, where 0xFF << 24
// would overflow.
uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Returns false so that callers can write return fail(why, ...).
bool fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

bool formatFits(int channels, int rate, std::string* why) {
    if (channels != 1 && channels != 2) return fail(why, "only mono and stereo sound is played");
    if (rate < 1000 || rate > 384000) return fail(why, "unsupported sample rate");
    return true;
}

// An Ogg stream read from memory.
struct MemoryStream {
    const unsigned char* bytes;
    size_t size;
    size_t at;
};

// Copies whole elements only, as fread does: with size 4, count 5 and 10 bytes left, it copies 2
// elements (8 bytes) and returns 2.
size_t readMemory(void* to, size_t size, size_t count, void* source) {
    auto* s = static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    const size_t n = std::min(count, (s->size - s->at) / size);
    std::memcpy(to, s->bytes + s->at, n * size);
    s->at += n * size;
    return n;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemoryStream*>(source);
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s->at)
                                                                        : static_cast<ogg_int64_t>(s->size);
    const ogg_int64_t to = base + offset;
    // A target outside 0 to size fails with -1 and leaves the cursor where it was.
    if (to < 0 || to > static_cast<ogg_int64_t>(s->size)) return -1;
    s->at = static_cast<size_t>(to);
    return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->at); }

}  // namespace

bool AudioDecoder::decode(const unsigned char* bytes, size_t size, DecodedAudio* out, std::string* why) {
    *out = DecodedAudio();
    if (size >= 12 && !std::memcmp(bytes, "RIFF", 4) && !std::memcmp(bytes + 8, "WAVE", 4))
        return decodeWav(bytes, size, out, why);
    if (size >= 4 && !std::memcmp(bytes, "OggS", 4)) return decodeOgg(bytes, size, out, why);
    return fail(why, "not a WAV or Ogg Vorbis file");
}

bool AudioDecoder::decodeWav(const unsigned char* bytes, size_t size, DecodedAudio* out, std::string* why) {
    const unsigned char* fmt = nullptr;
    const unsigned char* data = nullptr;
    size_t dataSize = 0;
    // Chunks start after the 12-byte RIFF header; each has an 8-byte id and length, and an
    // odd-length body is followed by one pad byte.
    for (size_t at = 12; at + 8 <= size;) {
        const uint32_t length = le32(bytes + at + 4);
        const unsigned char* body = bytes + at + 8;
        const size_t room = size - at - 8;
        // The search stops at the data chunk, so a fmt chunk placed after it is never seen.
        if (!std::memcmp(bytes + at, "fmt ", 4) && length >= 16 && length <= room) fmt = body;
        if (!std::memcmp(bytes + at, "data", 4)) {
            data = body;
            dataSize = std::min<size_t>(length, room);  // a cut file plays what it holds
            break;
        }
        if (length > room) break;
        at += 8 + length + (length & 1);
    }
    if (!fmt || !data) return fail(why, "the WAV file has no format or no data");
    uint16_t format = le16(fmt);
    const int channels = le16(fmt + 2);
    const int rate = static_cast<int>(le32(fmt + 4));
    const int bits = le16(fmt + 14);
    // fmt - 4 is the chunk's own length field; an extensible header of 40 bytes or more holds its
    // sub-format code at offset 24.
    if (format == 0xFFFE && le16(fmt - 4) >= 40) format = le16(fmt + 24);  // extensible: its sub-format
    if (format != 1) return fail(why, "the WAV file is not PCM");
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return fail(why, "unsupported WAV sample size");
    // Channels are checked here, before the divisions by channels below.
    if (!formatFits(channels, rate, why)) return false;
    const size_t width = static_cast<size_t>(bits / 8);
    // Keeps whole frames only: 1001 bytes of 16-bit stereo give 1001 / 2 / 2 * 2 = 500 samples.
    const size_t count = dataSize / width / channels * channels;
    if (count / channels > kMaxDuration * rate) return fail(why, "the sound is too long");
    out->channels = channels;
    out->sampleRate = rate;
    out->samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = data + i * width;
        // The two most significant bytes of each little-endian sample; 8-bit samples are unsigned.
        out->samples[i] = bits == 8 ? static_cast<int16_t>((p[0] - 128) * 256)
                                    : static_cast<int16_t>(le16(p + width - 2));
    }
    return true;
}

bool AudioDecoder::decodeOgg(const unsigned char* bytes, size_t size, DecodedAudio* out, std::string* why) {
    MemoryStream stream{bytes, size, 0};
    OggVorbis_File file;
    // The close callback is null because the bytes belong to the caller.
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0)
        return fail(why, "the Ogg file holds no Vorbis stream");
    const vorbis_info* info = ov_info(&file, -1);
    bool ok = info && formatFits(info->channels, static_cast<int>(info->rate), why);
    if (ok) {
        out->channels = info->channels;
        out->sampleRate = static_cast<int>(info->rate);
        const size_t limit = static_cast<size_t>(kMaxDuration * out->sampleRate) * out->channels;
        const ogg_int64_t total = ov_pcm_total(&file, -1);
        // The reservation takes the smaller of the limit and the stream's stated length, so a
        // header that claims a huge length cannot force a huge allocation.
        if (total > 0) out->samples.reserve(std::min(limit, static_cast<size_t>(total) * out->channels));
        char chunk[8192];
        int section = 0;
        for (;;) {
            // Asks for little-endian (0), 16-bit (2), signed (1) samples; n is a byte count,
            // negative on a read error, and the null info below turns that case into a failure.
            const long n = ov_read(&file, chunk, sizeof chunk, 0, 2, 1, &section);
            if (n == 0) break;
            const vorbis_info* now = n > 0 ? ov_info(&file, section) : nullptr;
            if (!now || now->channels != out->channels) {  // damaged, or a chained stream of another layout
                ok = fail(why, "the Ogg Vorbis data is damaged");
                break;
            }
            if (out->samples.size() + static_cast<size_t>(n) / 2 > limit) {
                ok = fail(why, "the sound is too long");
                break;
            }
            const size_t at = out->samples.size();
            // An odd trailing byte, half a sample, is dropped.
            out->samples.resize(at + static_cast<size_t>(n) / 2);
            std::memcpy(out->samples.data() + at, chunk, static_cast<size_t>(n) / 2 * 2);
        }
        if (ok && out->samples.empty()) ok = fail(why, "the Ogg Vorbis stream is empty");
    }
    // ov_clear runs on every path after a successful open, and a failure leaves out empty.
    ov_clear(&file);
    if (!ok) *out = DecodedAudio();
    return ok;
}

}  // namespace mg
