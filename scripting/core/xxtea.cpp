/*
 * Enciphers and deciphers byte buffers with XXTEA. The key is cut or zero-padded to four
 * little-endian words, and the data is packed into little-endian 32-bit words and mixed in place.
 * The result is unpacked into a malloc'd buffer with a NUL after it. Enciphering appends a
 * plain-length word before mixing. Deciphering checks that word after unmixing, which is where a
 * wrong key or damaged data is caught.
 */
#include "scripting/core/xxtea.h"

#include <cstdlib>
#include <cstring>

namespace mg {
namespace xxtea {
namespace {

// Added to sum once per round when enciphering; deciphering starts at rounds times this, wrapping
// mod 2^32, and subtracts it.
constexpr uint32_t kDelta = 0x9E3779B9u;

// The key word is picked by (p & 3) ^ e, so which key word meets which position shifts as sum
// changes from round to round.
inline uint32_t mix(uint32_t y, uint32_t z, uint32_t sum, uint32_t p, uint32_t e, const uint32_t key[4]) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

// Bytes past 16 are ignored, and a null or short key leaves the rest zero; the words use the same
// byte order as packBytesToWords.
void padKeyTo16(const unsigned char* key, uint32_t keyLength, uint32_t words[4]) {
    unsigned char padded[16] = {};
    if (key) std::memcpy(padded, key, keyLength < 16 ? keyLength : 16);
    for (int i = 0; i < 4; ++i)
        words[i] = uint32_t(padded[4 * i]) | uint32_t(padded[4 * i + 1]) << 8 |
                   uint32_t(padded[4 * i + 2]) << 16 | uint32_t(padded[4 * i + 3]) << 24;
}

}  // namespace

std::vector<uint32_t> packBytesToWords(const unsigned char* data, uint32_t length, bool withLength) {
    // Rounds up to whole words: 5 bytes give 2 words, the second holding one byte in its low 8
    // bits.
    const uint32_t n = length / 4 + (length % 4 ? 1 : 0);
    std::vector<uint32_t> words(n + (withLength ? 1 : 0), 0);
    for (uint32_t i = 0; i < length; ++i) words[i >> 2] |= uint32_t(data[i]) << ((i & 3) << 3);
    if (withLength) words[n] = length;
    return words;
}

unsigned char* unpackWordsToBytes(const std::vector<uint32_t>& words, bool withLength, uint32_t* outLength) {
    *outLength = 0;
    const uint32_t n = static_cast<uint32_t>(words.size());
    uint32_t m = n << 2;
    if (withLength) {
        if (n == 0) return nullptr;
        m = words[n - 1];
        // Unsigned on purpose: for n == 1 the lower bound wraps and nothing fits.
        if (m < (n << 2) - 7 || m > (n << 2) - 4) return nullptr;
    }
    auto* out = static_cast<unsigned char*>(std::malloc(size_t(m) + 1));
    if (!out) return nullptr;
    for (uint32_t i = 0; i < m; ++i) out[i] = static_cast<unsigned char>(words[i >> 2] >> ((i & 3) << 3));
    out[m] = 0;
    *outLength = m;
    return out;
}

void encryptWords(uint32_t* v, uint32_t n, const uint32_t key[4]) {
    if (n < 2) return;
    // Fewer words get more rounds: 2 words run 32 rounds, 13 words run 10, and 53 or more run 6.
    uint32_t rounds = 6 + 52 / n, sum = 0, z = v[n - 1], y;
    while (rounds-- > 0) {
        sum += kDelta;
        const uint32_t e = (sum >> 2) & 3;
        uint32_t p = 0;
        for (; p < n - 1; ++p) {
            y = v[p + 1];
            // z carries the word just updated into the mix of the next one.
            z = v[p] += mix(y, z, sum, p, e, key);
        }
        y = v[0];
        // Here p is n - 1, and y is v[0] as already updated in this round, so the ring wraps
        // around.
        z = v[n - 1] += mix(y, z, sum, p, e, key);
    }
}

void decryptWords(uint32_t* v, uint32_t n, const uint32_t key[4]) {
    if (n < 2) return;
    // Deciphering must use the same word count as enciphering, or rounds and the starting sum
    // differ.
    uint32_t rounds = 6 + 52 / n, sum = rounds * kDelta, y = v[0], z;
    while (rounds-- > 0) {
        const uint32_t e = (sum >> 2) & 3;
        uint32_t p = n - 1;
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= mix(y, z, sum, p, e, key);
        }
        z = v[n - 1];
        y = v[0] -= mix(y, z, sum, p, e, key);
        // Subtracted after the round, mirroring enciphering's add before it.
        sum -= kDelta;
    }
}

}  // namespace xxtea

unsigned char* decryptBuffer(const unsigned char* data, uint32_t length, const unsigned char* key,
                             uint32_t keyLength, uint32_t* outLength) {
    *outLength = 0;
    uint32_t k[4];
    xxtea::padKeyTo16(key, keyLength, k);
    auto words = xxtea::packBytesToWords(data, length, false);
    if (words.empty()) return nullptr;
    xxtea::decryptWords(words.data(), static_cast<uint32_t>(words.size()), k);
    return xxtea::unpackWordsToBytes(words, true, outLength);
}

// For 5 bytes this gives 2 data words plus the length word, so 12 bytes come out.
unsigned char* encryptBuffer(const unsigned char* data, uint32_t length, const unsigned char* key,
                             uint32_t keyLength, uint32_t* outLength) {
    *outLength = 0;
    uint32_t k[4];
    xxtea::padKeyTo16(key, keyLength, k);
    auto words = xxtea::packBytesToWords(data, length, true);
    xxtea::encryptWords(words.data(), static_cast<uint32_t>(words.size()), k);
    return xxtea::unpackWordsToBytes(words, false, outLength);
}

}  // namespace mg
