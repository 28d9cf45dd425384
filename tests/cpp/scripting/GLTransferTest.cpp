// Sizes of the data the gl table hands to GL, and the extension splitter.
#include <gtest/gtest.h>

#include "engine/platform/GLPrototypes.h"

#include <string>
#include <vector>

#include "scripting/manual/gl/GLTransfer.h"

namespace {

using gltransfer::PixelStore;
using gltransfer::pixelBytes;

// A single separator ends a name, and the character after it starts the next name even when it is
// a separator too: "a,,b" yields "a" and ",b". A trailing separator adds no empty name, but empty
// text yields one empty name.
TEST(GLTransfer, SplitsExtensionNamesAtBlanksAndCommas) {
    const struct {
        const char* text;
        std::vector<std::string> names;
    } cases[] = {
        {"GL_a GL_b ", {"GL_a", "GL_b"}},
        {"GL_a,GL_b", {"GL_a", "GL_b"}},
        {"GL_a GL_b", {"GL_a", "GL_b"}},
        {"", {""}},
        {"one", {"one"}},
        {"a,,b", {"a", ",b"}},  // after a separator comes a name, whatever it starts with
        {"a  b ", {"a", " b"}},
        {"a,", {"a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(gltransfer::splitExtensionNames(c.text), c.names) << '"' << c.text << '"';
}

// Bytes are the component count times the component size, except for packed types, which count the
// whole packed unit: 5_6_5 gives 2 bytes for three components, and the depth-stencil pair gives 8.
TEST(GLTransfer, PixelsTakeTheBytesOfTheirFormatAndType) {
    EXPECT_EQ(gltransfer::bytesPerPixel(GL_RGBA, GL_UNSIGNED_BYTE), 4u);
    EXPECT_EQ(gltransfer::bytesPerPixel(GL_RGB, GL_FLOAT), 12u);
    EXPECT_EQ(gltransfer::bytesPerPixel(GL_LUMINANCE_ALPHA, GL_UNSIGNED_SHORT), 4u);
    EXPECT_EQ(gltransfer::bytesPerPixel(GL_ALPHA, GL_UNSIGNED_BYTE), 1u);
    EXPECT_EQ(gltransfer::bytesPerPixel(GL_RGB, GL_UNSIGNED_SHORT_5_6_5), 2u);
    EXPECT_EQ(gltransfer::bytesPerPixel(GL_DEPTH_STENCIL, GL_FLOAT_32_UNSIGNED_INT_24_8_REV), 8u);
    // What GL does not know counts as the largest pixel.
    EXPECT_EQ(gltransfer::bytesPerPixel(0x1234, 0x5678), 16u);
}

// The default store pads rows to 4 bytes. For 3x3 RGB bytes, each row is 9 bytes padded to 12, and
// the last row needs only its own 9, giving 33. With alignment 8 and floats, a 36-byte row pads to
// 40, giving 2*40+36. A rowLength of 1000 makes each row 4000 bytes apart, so one row costs 4
// bytes and two rows cost 4004. Skipping 2 rows of 4 bytes and 3 pixels of 4 bytes puts the pixel
// at byte 20, so 24 bytes are read.
TEST(GLTransfer, RectanglesSpanTheirRowsUnderThePixelStore) {
    PixelStore tight;
    tight.alignment = 1;
    PixelStore eight;
    eight.alignment = 8;
    PixelStore longRows;
    longRows.rowLength = 1000;
    PixelStore skipped;
    skipped.skipRows = 2;
    skipped.skipPixels = 3;
    const struct {
        int width, height;
        unsigned int format, type;
        PixelStore store;
        uint64_t bytes;
    } cases[] = {
        {2, 2, GL_RGBA, GL_UNSIGNED_BYTE, PixelStore(), 16},
        {3, 3, GL_RGB, GL_UNSIGNED_BYTE, PixelStore(), 2 * 12 + 9},  // rows padded to 4
        {3, 3, GL_RGB, GL_UNSIGNED_BYTE, tight, 27},
        {3, 3, GL_RGB, GL_FLOAT, eight, 2 * 40 + 36},
        {1, 1, GL_RGBA, GL_UNSIGNED_BYTE, longRows, 4},
        {1, 2, GL_RGBA, GL_UNSIGNED_BYTE, longRows, 4000 + 4},
        {1, 1, GL_RGBA, GL_UNSIGNED_BYTE, skipped, 2 * 4 + 4 * 4},
        {0, 5, GL_RGBA, GL_UNSIGNED_BYTE, PixelStore(), 0},
        {-1, 5, GL_RGBA, GL_UNSIGNED_BYTE, PixelStore(), 0},
        {5, -1, GL_RGBA, GL_UNSIGNED_BYTE, PixelStore(), 0},
        {2147483647, 2147483647, GL_RGBA, GL_FLOAT, PixelStore(), UINT64_MAX},
    };
    // The width, height, format and type are streamed with each failure, because the loop gives
    // cases no names.
    for (const auto& c : cases)
        EXPECT_EQ(pixelBytes(c.width, c.height, c.format, c.type, c.store), c.bytes)
            << c.width << "x" << c.height << " of " << c.format << "/" << c.type;
}

// A negative count gives 0 instead of wrapping, and a product past 64 bits saturates at
// UINT64_MAX.
TEST(GLTransfer, CountsTimesSizesSaturate) {
    EXPECT_EQ(gltransfer::timesCount(3, 4), 12u);
    EXPECT_EQ(gltransfer::timesCount(-3, 4), 0u);
    EXPECT_EQ(gltransfer::timesCount(INT64_MAX, 16), UINT64_MAX);
}

// The result counts the elements, each attributeBytes long and stride apart, that end within
// bufferSize when the first starts at offset; a stride of 0 packs them tightly. With float pairs
// of 8 bytes from byte 16 in 40 bytes, 24 bytes leave room for 3. GL_BGRA as a size counts four
// byte components, so 10 fit. GL_DOUBLE times 4 is 32 bytes, so only one fits. An offset at or
// past the end gives 0, even one so large that adding to it would wrap.
TEST(GLTransfer, VertexArraysHoldTheElementsThatEndInTheirBuffer) {
    const struct {
        uint64_t bufferSize, offset;
        int size;
        unsigned int type;
        uint64_t stride, vertices;
    } cases[] = {
        {40, 16, 2, GL_FLOAT, 0, 3},              // three pairs of floats from byte 16
        {40, 16, 2, GL_FLOAT, 12, 2},             // the third would end at byte 48
        {40, 0, 1, GL_UNSIGNED_BYTE, 0, 40},
        {40, 0, 3, GL_SHORT, 4, 9},               // elements of 6 bytes, 4 apart: the last starts at 32
        {40, 0, GL_BGRA, GL_UNSIGNED_BYTE, 0, 10},
        {40, 0, 4, GL_INT_2_10_10_10_REV, 0, 10},  // four components in one word
        {40, 0, 4, GL_DOUBLE, 0, 1},
        {40, 33, 2, GL_FLOAT, 0, 0},              // not one element fits
        {40, 40, 1, GL_UNSIGNED_BYTE, 0, 0},
        {40, UINT64_MAX - 2, 1, GL_FLOAT, 0, 0},  // an offset at the end of the address range
        {0, 0, 1, GL_FLOAT, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gltransfer::verticesInBuffer(c.bufferSize, c.offset, gltransfer::attributeBytes(c.size, c.type),
                                               c.stride),
                  c.vertices)
            << c.bufferSize << " bytes, offset " << c.offset << ", " << c.size << " of " << c.type << ", stride "
            << c.stride;
}

// The blocks store covers 64 rows as 16 rows of blocks. With rowLength 4096, each block row is
// 1024 blocks of 8 bytes, or 8192 bytes. The skipped case therefore reads 16 skipped blocks, 16
// skipped block rows, 15 more block rows, and then the image itself. A default store, or a
// negative size, reads only the image size or 0.
TEST(GLTransfer, CompressedImagesSpanTheirBlockLayout) {
    using gltransfer::CompressedStore;
    CompressedStore blocks;  // blocks of 4 x 4 pixels in 8 bytes
    blocks.blockWidth = blocks.blockHeight = 4;
    blocks.blockSize = 8;
    // The later stores copy the skipped store and each changes one field, so each case differs
    // from that store in that field alone.
    CompressedStore skipped = blocks;
    skipped.rowLength = 4096;  // 1024 blocks of 8 bytes a row
    skipped.skipRows = 64;     // 16 rows of blocks
    skipped.skipPixels = 64;   // 16 blocks
    CompressedStore noSize = skipped;
    noSize.blockSize = 0;
    CompressedStore noHeight = skipped;
    noHeight.blockHeight = 0;
    CompressedStore huge = skipped;
    // Blocks of one pixel with maximal rows and skips push the sum past 64 bits, which must
    // saturate to UINT64_MAX rather than wrap.
    huge.skipRows = huge.rowLength = 2147483647;
    huge.blockWidth = huge.blockHeight = 1;
    const struct {
        int imageSize, height;
        CompressedStore store;
        uint64_t bytes;
    } cases[] = {
        {2048, 64, CompressedStore(), 2048},
        {-1, 64, CompressedStore(), 0},
        {2048, 64, blocks, 15 * 2048 + 2048},  // rows of blocks no further apart than the image
        {2048, 64, skipped, 16 * 8 + 16 * 8192 + 15 * 8192 + 2048},
        {2048, 64, noSize, 2048},  // without a block size GL reads the image size alone
        {2048, 64, noHeight, 16 * 8 + 63 * 8192 + 2048},
        {2048, 0, skipped, 2048},
        {2147483647, 2147483647, huge, UINT64_MAX},
    };
    // The image size and height are streamed with each failure to name the case.
    for (const auto& c : cases)
        EXPECT_EQ(gltransfer::compressedBytes(c.imageSize, c.height, c.store), c.bytes)
            << c.imageSize << " bytes, " << c.height << " rows";
}

// Scratch zero-fills what it allocates and refuses any size above kMaxBytes; a size of 0 is still
// accepted.
TEST(GLTransfer, ScratchArraysAreZeroedAndBounded) {
    gltransfer::Scratch small(64);
    ASSERT_TRUE(small.ok());
    for (int i = 0; i < 64; ++i) EXPECT_EQ(small.as<unsigned char>()[i], 0);
    EXPECT_TRUE(gltransfer::Scratch(0).ok());
    // kMaxBytes + 1 is the smallest size refused, and UINT64_MAX checks a size that no allocation
    // arithmetic could hold.
    EXPECT_FALSE(gltransfer::Scratch(gltransfer::kMaxBytes + 1).ok());
    EXPECT_FALSE(gltransfer::Scratch(UINT64_MAX).ok());
}

}  // namespace
