/*
 * Builds small PNGs in memory with libpng's simplified write API, then checks three layers that
 * use them. Image decoding keeps the PNG's channel layout as its render format. Texture2D takes
 * its size and format from a decoded Image. TextureCache finds names through the FileUtils search
 * paths and keeps one texture per key. The cache test adds a search path to the FileUtils
 * singleton and clears the search paths at the end, so later tests start without it.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "tests/cpp/TempDir.h"

namespace {

using mg::Texture2D;

// A PNG of the given size and libpng format whose bytes count up from 0.
std::string makePng(int width, int height, png_uint_32 format) {
    // png_image must be zeroed before use, because the simplified API expects its unused fields
    // and opaque pointer to be zero and its version to be set.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    // PNG_IMAGE_SIZE is width*height*channels at 8 bits with no row padding, so a 3x2 RGB image
    // takes 18 bytes. Byte i holds i mod 256, which makes the decoded data checkable.
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i);
    png_alloc_size_t size = 0;
    // With a null buffer the call only reports the needed size. The second call writes into a
    // string of that size, and resize trims it to what was written.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::string bytes(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, &bytes[0], &size, 0, pixels.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

// Hands the encoded bytes to Image as an unsigned buffer and returns Image's success flag.
bool decode(mg::Image& image, const std::string& png) {
    return image.initWithImageData(reinterpret_cast<const unsigned char*>(png.data()), png.size());
}

TEST(Image, DecodesPngIntoItsOwnFormat) {
    // Each case pairs a libpng layout with the Texture2D format the decoder must report and that
    // format's bytes per pixel.
    struct Case {
        png_uint_32 format;
        Texture2D::PixelFormat expected;
        size_t bytesPerPixel;
    } cases[] = {
        {PNG_FORMAT_RGBA, Texture2D::PixelFormat::RGBA8888, 4},
        {PNG_FORMAT_RGB, Texture2D::PixelFormat::RGB888, 3},
        {PNG_FORMAT_GA, Texture2D::PixelFormat::AI88, 2},
        {PNG_FORMAT_GRAY, Texture2D::PixelFormat::I8, 1},
    };
    for (const auto& c : cases) {
        mg::Image image;
        ASSERT_TRUE(decode(image, makePng(3, 2, c.format)));
        EXPECT_EQ(image.getWidth(), 3);
        EXPECT_EQ(image.getHeight(), 2);
        EXPECT_EQ(image.getRenderFormat(), c.expected);
        // Six pixels, so for example RGB must give 18 bytes. ASSERT stops before indexing a buffer
        // that is too short.
        ASSERT_EQ(image.getDataLen(), 6 * c.bytesPerPixel);
        // makePng wrote 5 at byte 5, so this shows the pixels come back unconverted and in order.
        EXPECT_EQ(image.getData()[5], 5);
    }
    mg::Image broken;
    // Nine bytes with no PNG signature and a path that does not exist must both be refused.
    EXPECT_FALSE(broken.initWithImageData(reinterpret_cast<const unsigned char*>("not a png"), 9));
    EXPECT_FALSE(broken.initWithImageFile("/no/such/file.png"));
}

TEST(Texture2D, TakesTheSizeAndFormatOfItsImage) {
    mg::Image image;
    ASSERT_TRUE(decode(image, makePng(4, 8, PNG_FORMAT_RGB)));
    Texture2D texture;
    ASSERT_TRUE(texture.initWithImage(&image));
    EXPECT_EQ(texture.getPixelsWide(), 4);
    EXPECT_EQ(texture.getPixelsHigh(), 8);
    EXPECT_EQ(texture.getPixelFormat(), Texture2D::PixelFormat::RGB888);
    // RGB888 is 3 bytes per pixel, so 3 * 8 = 24 bits.
    EXPECT_EQ(texture.getBitsPerPixelForFormat(), 24u);
    EXPECT_STREQ(texture.getStringForFormat(), "RGB888");
    EXPECT_NE(texture.getName(), 0u);
    // Passing a format asks for conversion, and initialising the same texture again replaces its
    // format.
    ASSERT_TRUE(texture.initWithImage(&image, Texture2D::PixelFormat::RGB565));
    EXPECT_EQ(texture.getPixelFormat(), Texture2D::PixelFormat::RGB565);
}

TEST(TextureCache, LoadsEachFileOnceThroughTheSearchPaths) {
    mg::AutoreleasePool pool;
    TempDir dir;
    dir.write("img/hero.png", makePng(2, 2, PNG_FORMAT_RGBA));
    dir.write("img/bad.png", "no picture");
    auto* files = mg::FileUtils::getInstance();
    files->addSearchPath(dir.path() + "img", true);
    mg::TextureCache cache;
    Texture2D* hero = cache.addImage("hero.png");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getPixelsWide(), 2);
    // A second addImage with the same name returns the cached pointer.
    EXPECT_EQ(cache.addImage("hero.png"), hero);
    EXPECT_EQ(cache.getTextureForKey("hero.png"), hero);
    // A file that fails to decode and a name found on no search path both give null.
    EXPECT_EQ(cache.addImage("bad.png"), nullptr);
    EXPECT_EQ(cache.addImage("missing.png"), nullptr);
    // The extra reference makes the texture count as used, so removeUnusedTextures keeps it. After
    // release only the cache holds it, and the next sweep drops it.
    hero->retain();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("hero.png"), hero);  // still used elsewhere
    hero->release();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("hero.png"), nullptr);
    files->setSearchPaths({});
}

}  // namespace
