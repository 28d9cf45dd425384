#pragma once
#include <cstdint>
#include <vector>

// XXTEA (corrected block TEA) for enciphered scripts and script archives.
// Enciphered data carries the plain length in its last word; a key is used as
// 16 bytes (shorter keys are padded with zero bytes, longer ones cut).
namespace mg {
namespace xxtea {

// Bytes to little-endian words; the missing bytes of the last word read as 0.
// With a length word, one more word holding the byte count is appended.
std::vector<uint32_t> packBytesToWords(const unsigned char* data, uint32_t length, bool withLength);

// Words to a malloc'd byte buffer with a NUL after the returned length.
// With a length word the last word is the plain length and must fit the
// words before it; otherwise the result is null and outLength 0.
unsigned char* unpackWordsToBytes(const std::vector<uint32_t>& words, bool withLength, uint32_t* outLength);

void encryptWords(uint32_t* words, uint32_t count, const uint32_t key[4]);
void decryptWords(uint32_t* words, uint32_t count, const uint32_t key[4]);

}  // namespace xxtea

// Deciphers data enciphered by encryptBuffer; the result is malloc'd (free()
// it) and NUL-terminated, or null when the data is empty or its length word
// does not fit (wrong key, damaged data). outLength receives the plain length.
unsigned char* decryptBuffer(const unsigned char* data, uint32_t length, const unsigned char* key,
                             uint32_t keyLength, uint32_t* outLength);

// Enciphers data with its length word appended; the result is malloc'd.
unsigned char* encryptBuffer(const unsigned char* data, uint32_t length, const unsigned char* key,
                             uint32_t keyLength, uint32_t* outLength);

}  // namespace mg
