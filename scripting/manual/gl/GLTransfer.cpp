/*
 * Works out, in 64-bit arithmetic that saturates at kTooLarge instead of wrapping, how many bytes
 * of client memory GL reads or writes for pixel rectangles, compressed images and vertex attribute
 * arrays. The format and type tables feed bytesPerPixel, which pixelBytes and attributeBytes build
 * on, and the add and times helpers carry the saturation through each sum and product. It also
 * splits extension strings and allocates the zero-filled Scratch arrays that hold a call's data.
 */
#include "engine/platform/GLPrototypes.h"

#include "scripting/manual/gl/GLTransfer.h"

#include <algorithm>
#include <cstring>

namespace gltransfer {
namespace {

// Saturation value: sums past it and products that overflow come out as it.
constexpr uint64_t kTooLarge = UINT64_MAX;

// Components per pixel of a format, e.g. GL_RG gives 2; an unknown format counts as 4 so that,
// with componentBytes's 4, it reaches the largest pixel of 16 bytes.
uint64_t components(unsigned int format) {
    switch (format) {
        case GL_RED: case GL_GREEN: case GL_BLUE: case GL_ALPHA: case GL_LUMINANCE: case GL_RED_INTEGER:
        case GL_GREEN_INTEGER: case GL_BLUE_INTEGER: case GL_ALPHA_INTEGER: case GL_DEPTH_COMPONENT:
        case GL_STENCIL_INDEX: case GL_COLOR_INDEX: case GL_DEPTH_STENCIL:
            return 1;
        case GL_LUMINANCE_ALPHA: case GL_RG: case GL_RG_INTEGER:
            return 2;
        case GL_RGB: case GL_BGR: case GL_RGB_INTEGER: case GL_BGR_INTEGER:
            return 3;
        default:
            return 4;  // RGBA, BGRA and their integer forms, and what GL does not know
    }
}

// Bytes of one pixel of a packed type, whatever the format; 0 for the other types.
uint64_t packedPixel(unsigned int type) {
    switch (type) {
        case GL_UNSIGNED_BYTE_3_3_2: case GL_UNSIGNED_BYTE_2_3_3_REV:
            return 1;
        case GL_UNSIGNED_SHORT_5_6_5: case GL_UNSIGNED_SHORT_5_6_5_REV: case GL_UNSIGNED_SHORT_4_4_4_4:
        case GL_UNSIGNED_SHORT_4_4_4_4_REV: case GL_UNSIGNED_SHORT_5_5_5_1: case GL_UNSIGNED_SHORT_1_5_5_5_REV:
            return 2;
        case GL_UNSIGNED_INT_8_8_8_8: case GL_UNSIGNED_INT_8_8_8_8_REV: case GL_UNSIGNED_INT_10_10_10_2:
        case GL_UNSIGNED_INT_2_10_10_10_REV: case GL_UNSIGNED_INT_24_8: case GL_UNSIGNED_INT_10F_11F_11F_REV:
        case GL_UNSIGNED_INT_5_9_9_9_REV:
            return 4;
        case GL_FLOAT_32_UNSIGNED_INT_24_8_REV:
            return 8;
        default:
            return 0;
    }
}

uint64_t componentBytes(unsigned int type) {
    switch (type) {
        case GL_UNSIGNED_BYTE: case GL_BYTE: case GL_BITMAP:
            return 1;
        case GL_UNSIGNED_SHORT: case GL_SHORT: case GL_HALF_FLOAT:
            return 2;
        default:
            return 4;  // int, unsigned int, float, and what GL does not know
    }
}

// Saturating sum: a + b when it fits, kTooLarge otherwise.
uint64_t add(uint64_t a, uint64_t b) { return a > kTooLarge - b ? kTooLarge : a + b; }

// The checked multiply reports overflow, which becomes kTooLarge.
uint64_t times(uint64_t a, uint64_t b) {
    uint64_t product;
    return __builtin_mul_overflow(a, b, &product) ? kTooLarge : product;
}

// a x b / d, UINT64_MAX when a x b does not fit.
uint64_t timesOver(uint64_t a, uint64_t b, uint64_t d) {
    const uint64_t product = times(a, b);
    return product == kTooLarge ? kTooLarge : product / d;
}

}  // namespace

// A packed type fixes the size on its own; otherwise components times component size, e.g. GL_RGB
// with GL_UNSIGNED_BYTE gives 3 x 1 = 3.
uint64_t bytesPerPixel(unsigned int format, unsigned int type) {
    const uint64_t packed = packedPixel(type);
    return packed ? packed : components(format) * componentBytes(type);
}

// Example: 3 x 2 pixels of GL_RGB bytes at alignment 4 gives pixel 3, rowBytes 9, stride 12,
// rowsBefore 1 and lastRow 9, so 12 + 9 = 21 bytes.
uint64_t pixelBytes(int width, int height, unsigned int format, unsigned int type, const PixelStore& store) {
    if (width <= 0 || height <= 0) return 0;
    const uint64_t pixel = bytesPerPixel(format, type);
    const uint64_t rowPixels = store.rowLength > 0 ? static_cast<uint64_t>(store.rowLength) : static_cast<uint64_t>(width);
    // Rows start at multiples of the alignment (1, 2, 4 or 8): padding to it
    // covers every row stride GL uses.
    const uint64_t alignment = store.alignment >= 1 && store.alignment <= 8 ? static_cast<uint64_t>(store.alignment) : 8;
    const uint64_t rowBytes = times(rowPixels, pixel);
    if (rowBytes == kTooLarge) return kTooLarge;
    // Rounds the row up to the alignment: 9 bytes at alignment 4 become 12.
    const uint64_t stride = add(rowBytes, alignment - 1) / alignment * alignment;
    // Skipped rows and every row before the last take a full stride; the last row counts only up
    // to its final pixel, with no padding.
    const uint64_t rowsBefore = add(static_cast<uint64_t>(store.skipRows > 0 ? store.skipRows : 0),
                                    static_cast<uint64_t>(height) - 1);
    const uint64_t lastRow =
        times(add(static_cast<uint64_t>(store.skipPixels > 0 ? store.skipPixels : 0), static_cast<uint64_t>(width)), pixel);
    return add(times(rowsBefore, stride), lastRow);
}

// Example: imageSize 64, height 8, 4 x 4 blocks of 16 bytes, rowLength 16 gives stride max(64, 16
// x 4) = 64, two rows of blocks, so 64 + 64 = 128.
uint64_t compressedBytes(int imageSize, int height, const CompressedStore& store) {
    const uint64_t image = static_cast<uint64_t>(std::max(imageSize, 0));
    if (store.blockSize <= 0 || height <= 0) return image;
    const auto positive = [](int n) { return static_cast<uint64_t>(std::max(n, 0)); };
    const uint64_t size = positive(store.blockSize);
    const uint64_t width = positive(store.blockWidth), rows = positive(store.blockHeight);
    // Bytes from one row of blocks to the next: no more than the image, or
    // the row length in blocks.
    uint64_t stride = image;
    // The row length in pixels is rounded up to whole blocks.
    if (width && store.rowLength > 0) stride = std::max(stride, times(size, (positive(store.rowLength) + width - 1) / width));
    uint64_t skipped = 0;
    // Skipped pixels count as bytes of whole blocks, rounded down.
    if (width) skipped = timesOver(positive(store.skipPixels), size, width);
    if (rows) skipped = add(skipped, timesOver(positive(store.skipRows), stride, rows));
    // height is at least 1 here, so rowsOfBlocks - 1 never wraps.
    const uint64_t rowsOfBlocks = rows ? (positive(height) + rows - 1) / rows : positive(height);
    return add(add(skipped, times(rowsOfBlocks - 1, stride)), image);
}

uint64_t timesCount(int64_t count, uint64_t size) { return count <= 0 ? 0 : times(static_cast<uint64_t>(count), size); }

// Example: size 3 of GL_FLOAT gives 12 bytes; other sizes are clamped to 1..4.
uint64_t attributeBytes(int size, unsigned int type) {
    switch (type) {
        case GL_INT_2_10_10_10_REV: case GL_UNSIGNED_INT_2_10_10_10_REV: case GL_UNSIGNED_INT_10F_11F_11F_REV:
            return 4;  // all components in one word
        default: break;
    }
    const uint64_t count = size == GL_BGRA ? 4 : static_cast<uint64_t>(std::min(std::max(size, 1), 4));
    switch (type) {
        case GL_BYTE: case GL_UNSIGNED_BYTE:
            return count;
        case GL_SHORT: case GL_UNSIGNED_SHORT: case GL_HALF_FLOAT:
            return count * 2;
        case GL_DOUBLE:
            return count * 8;
        default:
            return count * 4;  // int, unsigned int, float, fixed
    }
}

// Example: bufferSize 100, offset 4, 12-byte elements, stride 20 gives end 16 and 84 / 20 + 1 = 5
// vertices; a saturated end exceeds the buffer and gives 0.
uint64_t verticesInBuffer(uint64_t bufferSize, uint64_t offset, uint64_t elementBytes, uint64_t stride) {
    const uint64_t end = add(offset, elementBytes);
    if (end > bufferSize) return 0;
    return (bufferSize - end) / (stride ? stride : elementBytes) + 1;
}

std::vector<std::string> splitExtensionNames(const char* text) {
    std::vector<std::string> names;
    // A null text reads as the empty string, giving one empty name.
    const size_t length = text ? std::strlen(text) : 0;
    size_t start = 0;
    for (size_t i = 0; i <= length; ++i) {
        if (i < length && text[i] != ' ' && text[i] != ',') continue;
        names.emplace_back(text + start, i - start);
        start = i + 1;
        // With two separators in a row the second starts the name, e.g. "a,,b" gives "a" and ",b".
        ++i;  // the character after a separator always starts a name
    }
    return names;
}

// A zero size still allocates one byte, so ok() depends only on the limit and on calloc
// succeeding.
Scratch::Scratch(uint64_t bytes) {
    if (bytes <= kMaxBytes) _data.reset(static_cast<unsigned char*>(std::calloc(bytes ? bytes : 1, 1)));
}

}  // namespace gltransfer
