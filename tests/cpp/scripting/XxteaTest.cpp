/*
 * Tests the XXTEA buffer cipher and its word packing helpers. Small wrappers copy each buffer the
 * library returns into a std::string and release it with std::free, so tests compare plain byte
 * strings. decrypt also checks NUL termination and that a refusal leaves the length at zero. Cases
 * cover little-endian packing, the appended length word, round trips, key padding, refusal of bad
 * input and the raw word transform.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "scripting/core/xxtea.h"

namespace {

using Bytes = std::string;

const unsigned char* u(const Bytes& b) { return reinterpret_cast<const unsigned char*>(b.data()); }

Bytes take(unsigned char* data, uint32_t length) {
    // A null buffer gives an empty string; either way the buffer is freed here, so callers must
    // not free it again.
    Bytes out = data ? Bytes(reinterpret_cast<char*>(data), length) : Bytes();
    std::free(data);
    return out;
}

Bytes encrypt(const Bytes& plain, const Bytes& key) {
    uint32_t n = 0;
    unsigned char* out = mg::encryptBuffer(u(plain), plain.size(), u(key), key.size(), &n);
    return take(out, n);
}

// Null stands for "nothing" (a failed length check).
bool decrypt(const Bytes& data, const Bytes& key, Bytes* out) {
    uint32_t n = 0;
    unsigned char* plain = mg::decryptBuffer(u(data), data.size(), u(key), key.size(), &n);
    if (!plain) {
        EXPECT_EQ(n, 0u);
        return false;
    }
    EXPECT_EQ(plain[n], 0) << "plain text is NUL-terminated";
    *out = take(plain, n);
    return true;
}

Bytes wordsToBytes(const std::vector<uint32_t>& words) {
    uint32_t n = 0;
    // Without a length word each word gives four bytes, low byte first, and the zero tail is kept.
    unsigned char* out = mg::xxtea::unpackWordsToBytes(words, false, &n);
    return take(out, n);
}

TEST(Xxtea, PackingIsLittleEndianWithZeroTailAndOptionalLength) {
    const Bytes five = "\x01\x02\x03\x04\x05";
    // Five bytes fill one word low byte first and spill one byte into a second, zero-padded word;
    // with the flag a third word holds the length 5.
    EXPECT_EQ(mg::xxtea::packBytesToWords(u(five), 5, false), (std::vector<uint32_t>{0x04030201, 0x05}));
    EXPECT_EQ(mg::xxtea::packBytesToWords(u(five), 5, true), (std::vector<uint32_t>{0x04030201, 0x05, 5}));
    EXPECT_TRUE(mg::xxtea::packBytesToWords(nullptr, 0, false).empty());
    // No bytes give no words, or only a zero length word when the length is asked for.
    EXPECT_EQ(mg::xxtea::packBytesToWords(nullptr, 0, true), (std::vector<uint32_t>{0}));
    EXPECT_EQ(wordsToBytes({0x04030201, 0x05}), Bytes("\x01\x02\x03\x04\x05\0\0\0", 8));
}

TEST(Xxtea, LengthWordMustFitTheWordsBeforeIt) {
    // n counts all words; the length must lie in [4n - 7, 4n - 4].
    struct Case {
        std::vector<uint32_t> words;
        bool ok;
        uint32_t length;
    } cases[] = {
        {{0x64636261, 0}, false, 0},          {{0x64636261, 1}, true, 1},
        {{0x64636261, 4}, true, 4},           {{0x64636261, 5}, false, 0},
        {{7}, false, 0},                      {{0}, false, 0},
        {{1, 2, 5}, true, 5},                 {{1, 2, 8}, true, 8},
        {{1, 2, 4}, false, 0},                {{1, 2, 0xFFFFFFFF}, false, 0},
    };
    // With two words the length may be 1 to 4, so 0 and 5 fail; with three words it may be 5 to 8,
    // so 4 and 0xFFFFFFFF fail; a lone word fails even when it is 0.
    for (const auto& c : cases) {
        // Starts at 99 so a refusal is seen to reset the length to 0.
        uint32_t n = 99;
        unsigned char* out = mg::xxtea::unpackWordsToBytes(c.words, true, &n);
        EXPECT_EQ(out != nullptr, c.ok) << "length word " << c.words.back();
        EXPECT_EQ(n, c.length);
        if (out && c.length == 1) {
            // The first byte out is the low byte of the first word.
            EXPECT_EQ(out[0], 'a');
        }
        std::free(out);
    }
}

TEST(Xxtea, RoundTripsEveryLengthAndKeyForm) {
    for (const Bytes& key : {Bytes("k3y!"), Bytes("sixchr"), Bytes("sixteen-byte-key"), Bytes("a twenty byte key!!!")}) {
        for (size_t len = 1; len <= 70; ++len) {
            Bytes plain;
            for (size_t i = 0; i < len; ++i) plain += char((i * 37 + len) & 0xFF);
            const Bytes cipher = encrypt(plain, key);
            // Data words plus one length word: 5 bytes take 2 words, plus 1, giving 12 cipher
            // bytes.
            EXPECT_EQ(cipher.size(), 4 * ((len + 3) / 4 + 1));
            EXPECT_NE(cipher.substr(0, len), plain);
            Bytes back;
            ASSERT_TRUE(decrypt(cipher, key, &back)) << "length " << len;
            EXPECT_EQ(back, plain);
        }
    }
}

TEST(Xxtea, ShortKeysArePaddedWithZerosAndLongKeysCut) {
    const Bytes plain = "print('hello')";
    // A six-byte key acts as those six bytes followed by ten zeros; of a twenty-byte key only the
    // first sixteen bytes count.
    EXPECT_EQ(encrypt(plain, "sixchr"), encrypt(plain, Bytes("sixchr\0\0\0\0\0\0\0\0\0\0", 16)));
    EXPECT_EQ(encrypt(plain, "0123456789abcdefXYZW"), encrypt(plain, "0123456789abcdef"));
    EXPECT_NE(encrypt(plain, "sixchr"), encrypt(plain, "sixchR"));
}

TEST(Xxtea, EmptyInputAndShortPayloads) {
    uint32_t n = 99;
    unsigned char* out = mg::encryptBuffer(nullptr, 0, u(Bytes("key")), 3, &n);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(n, 4u);  // the single length word, left unenciphered
    // Five bytes are read: the four bytes of the length word, then the zero after them.
    EXPECT_EQ(Bytes(reinterpret_cast<char*>(out), 5), Bytes(5, '\0'));
    std::free(out);

    Bytes ignored;
    // Payloads of 0, 1 or 4 bytes hold at most one word, which cannot carry both data and a length
    // word, so each is refused.
    for (const Bytes& payload : {Bytes(), Bytes("a"), Bytes("abcd"), Bytes(4, '\0')})
        EXPECT_FALSE(decrypt(payload, "key", &ignored)) << payload.size() << " bytes";
}

TEST(Xxtea, WrongKeyOrDamageYieldsNothing) {
    const Bytes cipher = encrypt("local x = 1\nreturn x\n", "sixchr");
    Bytes out;
    EXPECT_FALSE(decrypt(cipher, "other!", &out));
    Bytes damaged = cipher;
    // Flips one bit in the last byte of the first cipher word.
    damaged[3] ^= 0x40;
    EXPECT_FALSE(decrypt(damaged, "sixchr", &out));
    EXPECT_FALSE(decrypt(cipher.substr(0, cipher.size() - 1), "sixchr", &out));  // truncated
}

TEST(Xxtea, MatchesReferenceVectors) {
    // Two words of zeros under a zero key, as published for the corrected block TEA.
    std::vector<uint32_t> v{0, 0};
    const uint32_t zeroKey[4] = {0, 0, 0, 0};
    mg::xxtea::encryptWords(v.data(), 2, zeroKey);
    EXPECT_EQ(v, (std::vector<uint32_t>{0x053704ab, 0x575d8c80}));
    mg::xxtea::decryptWords(v.data(), 2, zeroKey);
    EXPECT_EQ(v, (std::vector<uint32_t>{0, 0}));
    std::vector<uint32_t> one{42};
    // A one-word array is left unchanged by the word transform.
    mg::xxtea::encryptWords(one.data(), 1, zeroKey);
    EXPECT_EQ(one[0], 42u);
}

}  // namespace
