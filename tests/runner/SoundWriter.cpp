/*
 * Generates a 440 Hz sine at half amplitude and stores it either as uncompressed PCM WAV, built
 * byte by byte, or as Ogg Vorbis, encoded with libvorbis and paged with libogg. Both paths fill a
 * memory buffer first and hand it to writeAll only at the end, so a failed encoder setup writes no
 * file.
 */
#include "tests/runner/SoundWriter.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

namespace mgtest {
namespace {

// Every channel gets the same sample; frame 0 gives 0 and the peak is 0.5.
float tone(long frame, int rate) { return 0.5f * static_cast<float>(std::sin(2 * M_PI * 440.0 * frame / rate)); }

void put(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    // Little-endian: the value 0x1234 with 2 bytes gives 0x34, then 0x12.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

bool writeAll(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The close result is checked as well, so an error that shows up when the buffered data is
    // flushed still counts as a failure.
    return std::fclose(file) == 0 && ok;
}

}  // namespace

bool SoundWriter::writeWav(const std::string& path, double seconds, int rate, int channels, int bits) {
    // Example: 0.5 s at 22050 Hz, mono, 16 bits gives 11025 frames, width 2, dataSize 22050 and a
    // RIFF size of 36 + 22050 = 22086.
    const long frames = std::lround(seconds * rate);
    const int width = bits / 8;
    const uint32_t dataSize = static_cast<uint32_t>(frames * channels * width);
    std::vector<unsigned char> out{'R', 'I', 'F', 'F'};
    // The 36 covers "WAVE", the 24-byte format chunk and the 8-byte data chunk header that follow.
    put(out, 36 + dataSize, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<unsigned char>(c));
    put(out, 16, 4);
    // Format tag 1 is integer PCM; after it come channels, sample rate, byte rate
    // (rate*channels*width), block alignment and bits per sample.
    put(out, 1, 2);
    put(out, static_cast<uint32_t>(channels), 2);
    put(out, static_cast<uint32_t>(rate), 4);
    put(out, static_cast<uint32_t>(rate * channels * width), 4);
    put(out, static_cast<uint32_t>(channels * width), 2);
    put(out, static_cast<uint32_t>(bits), 2);
    for (char c : std::string("data")) out.push_back(static_cast<unsigned char>(c));
    put(out, dataSize, 4);
    for (long f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            const float v = tone(f, rate);
            // 8-bit samples are unsigned around 128 (0.5 gives 128 + 64 = 192); wider ones are
            // signed, scaled to the largest positive value (0.5 at 16 bits gives 16384), and
            // stored in two's complement through the unsigned cast.
            if (bits == 8)
                out.push_back(static_cast<unsigned char>(128 + std::lround(v * 127)));
            else
                put(out, static_cast<uint32_t>(std::llround(v * ((1LL << (bits - 1)) - 1))), width);
        }
    return writeAll(path, out);
}

bool SoundWriter::writeOgg(const std::string& path, double seconds, int rate, int channels) {
    vorbis_info info;
    vorbis_info_init(&info);
    // 0.1 is the quality on libvorbis' variable-bitrate scale; a rate or channel count it cannot
    // encode fails here, before any other state needs freeing.
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.1f) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<unsigned char> out;
    ogg_page page;
    auto writePage = [&] {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, commentPacket, codebooks;
    // The three header packets are flushed onto their own pages ahead of any audio.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    while (ogg_stream_flush(&stream, &page)) writePage();

    const long frames = std::lround(seconds * rate);
    long done = 0;
    for (bool ended = false; !ended;) {
        // At most 1024 frames go in each round; 1 s at 22050 Hz takes 21 full rounds, one of 546
        // frames, and a last round where n is 0.
        const long n = std::min(1024L, frames - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = tone(done + i, rate);
            done += n;
        }
        // Writing 0 frames tells the encoder that the input has ended, after which it emits its
        // final packets and an end-of-stream page.
        vorbis_analysis_wrote(&dsp, static_cast<int>(n > 0 ? n : 0));
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    writePage();
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // If pageout has not yet produced the end-of-stream page, flushing forces out the
        // remaining packets so that the loop can stop.
        if (n <= 0 && !ended) {  // the last packets after the end was signalled
            while (ogg_stream_flush(&stream, &page)) writePage();
            ended = true;
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return writeAll(path, out);
}

}  // namespace mgtest
