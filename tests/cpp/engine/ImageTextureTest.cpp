/*
 * Tests decoding PNG bytes from pngBytes into mg::Image, building a Texture2D from an image,
 * caching textures by file path or key in TextureCache, and saving an Image back to a PNG file.
 * Data moves from generated bytes, or files written into a TempDir, through Image into Texture2D
 * and the cache. Tests that go through FileUtils add a search path to that shared singleton and
 * reset the search paths before they end. The cache tests open an AutoreleasePool so objects that
 * are created and autoreleased are drained within the test.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "tests/cpp/support/PngBytes.h"
#include "tests/cpp/support/TempDir.h"

namespace {

using mg::Texture2D;

// Passes the string's bytes as unsigned char with the full size, so NUL bytes in the PNG data are
// kept.
bool decode(mg::Image& image, const std::string& png) {
    return image.initWithImageData(reinterpret_cast<const unsigned char*>(png.data()), png.size());
}

TEST(Image, DecodesPngIntoItsOwnFormat) {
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
    // Each case decodes a 3×2 picture, so six pixels are expected, e.g. 18 bytes for RGB at 3
    // bytes per pixel.
    for (const auto& c : cases) {
        mg::Image image;
        ASSERT_TRUE(decode(image, pngBytes(3, 2, c.format)));
        EXPECT_EQ(image.getWidth(), 3);
        EXPECT_EQ(image.getHeight(), 2);
        EXPECT_EQ(image.getRenderFormat(), c.expected);
        ASSERT_EQ(image.getDataLen(), 6 * c.bytesPerPixel);
        EXPECT_EQ(image.getData()[5], 5);
    }
    mg::Image broken;
    // Nine bytes of text and a path that does not exist both fail.
    EXPECT_FALSE(broken.initWithImageData(reinterpret_cast<const unsigned char*>("not a png"), 9));
    EXPECT_FALSE(broken.initWithImageFile("/no/such/file.png"));
}

TEST(Texture2D, TakesTheSizeAndFormatOfItsImage) {
    mg::Image image;
    ASSERT_TRUE(decode(image, pngBytes(4, 8, PNG_FORMAT_RGB)));
    Texture2D texture;
    ASSERT_TRUE(texture.initWithImage(&image));
    EXPECT_EQ(texture.getPixelsWide(), 4);
    EXPECT_EQ(texture.getPixelsHigh(), 8);
    EXPECT_EQ(texture.getPixelFormat(), Texture2D::PixelFormat::RGB888);
    // RGB888 takes 24 bits per pixel, and a nonzero name means a texture object was created.
    EXPECT_EQ(texture.getBitsPerPixelForFormat(), 24u);
    EXPECT_STREQ(texture.getStringForFormat(), "RGB888");
    EXPECT_NE(texture.getName(), 0u);
    // An explicit format overrides the one taken from the image.
    ASSERT_TRUE(texture.initWithImage(&image, Texture2D::PixelFormat::RGB565));
    EXPECT_EQ(texture.getPixelFormat(), Texture2D::PixelFormat::RGB565);
}

TEST(TextureCache, LoadsEachFileOnceThroughTheSearchPaths) {
    mg::AutoreleasePool pool;
    TempDir dir;
    dir.write("img/hero.png", pngBytes(2, 2, PNG_FORMAT_RGBA));
    dir.write("img/bad.png", "no picture");
    auto* files = mg::FileUtils::getInstance();
    files->addSearchPath(dir.path() + "img", true);
    mg::TextureCache cache;
    Texture2D* hero = cache.addImage("hero.png");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getPixelsWide(), 2);
    // A second add with the same name returns the cached texture instead of a new one.
    EXPECT_EQ(cache.addImage("hero.png"), hero);
    EXPECT_EQ(cache.getTextureForKey("hero.png"), hero);
    // bad.png exists but does not decode, and missing.png is not found; both give null.
    EXPECT_EQ(cache.addImage("bad.png"), nullptr);
    EXPECT_EQ(cache.addImage("missing.png"), nullptr);
    // The extra reference keeps hero in use, so removeUnusedTextures keeps it; once released, only
    // the cache holds it and it is removed.
    hero->retain();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("hero.png"), hero);  // still used elsewhere
    hero->release();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("hero.png"), nullptr);
    // FileUtils is a singleton, so the added search path is cleared for later tests.
    files->setSearchPaths({});
}

TEST(Image, SavesPngAsRgbOrRgbaAndReadsItBack) {
    TempDir dir;
    struct Case {
        png_uint_32 format;
        bool toRGB;
        Texture2D::PixelFormat saved;
    } cases[] = {
        {PNG_FORMAT_RGBA, false, Texture2D::PixelFormat::RGBA8888},
        {PNG_FORMAT_RGBA, true, Texture2D::PixelFormat::RGB888},
        {PNG_FORMAT_RGB, false, Texture2D::PixelFormat::RGB888},
        {PNG_FORMAT_GA, false, Texture2D::PixelFormat::RGBA8888},
        {PNG_FORMAT_GRAY, false, Texture2D::PixelFormat::RGB888},
    };
    for (const auto& c : cases) {
        mg::Image image;
        ASSERT_TRUE(decode(image, pngBytes(3, 2, c.format)));
        // The upper-case extension is still expected to be saved as PNG.
        const std::string path = dir.path() + "out.PNG";
        ASSERT_TRUE(image.saveToFile(path, c.toRGB));
        mg::Image back;
        ASSERT_TRUE(back.initWithImageFile(path));
        EXPECT_EQ(back.getRenderFormat(), c.saved);
        EXPECT_EQ(back.getWidth(), 3);
        EXPECT_EQ(back.getFileType(), mg::Image::Format::PNG);
        // Pixel 1's first channel, and for grey pictures the same value in all three.
        const size_t from = image.getDataLen() / 6, to = back.getDataLen() / 6;
        EXPECT_EQ(back.getData()[to], image.getData()[from]);
        // from below 3 means a grey source of 1 or 2 bytes per pixel, saved as colour, so the blue
        // channel at to+2 must equal the grey value.
        if (from < 3) {
            EXPECT_EQ(back.getData()[to + 2], image.getData()[from]);
        }
        if (c.saved == Texture2D::PixelFormat::RGBA8888) {
            // The source's alpha for pixel 1 is its last byte, at 2*from-1, e.g. 7 for RGBA (from
            // 4) and 3 for grey with alpha (from 2).
            EXPECT_EQ(back.getData()[to + 3], image.getData()[2 * from - 1]);
        }
    }
    mg::Image image;
    // Refused in turn: an image with no picture, a .jpg name, a missing folder, and a name with no
    // extension.
    EXPECT_FALSE(image.saveToFile(dir.path() + "empty.png"));  // no picture
    ASSERT_TRUE(decode(image, pngBytes(2, 2, PNG_FORMAT_RGB)));
    EXPECT_FALSE(image.saveToFile(dir.path() + "picture.jpg"));
    EXPECT_FALSE(image.saveToFile(dir.path() + "no/such/folder/picture.png"));
    EXPECT_FALSE(image.saveToFile(dir.path() + "png"));
}

TEST(Image, RefusesTruncatedAndOversizedPictures) {
    const std::string png = pngBytes(16, 16, PNG_FORMAT_RGBA);
    mg::Image image;
    // Cuts at 8 bytes, at 40, at half, and 13 bytes short of the end must all fail.
    for (size_t cut : {size_t{8}, size_t{40}, png.size() / 2, png.size() - 13})
        EXPECT_FALSE(decode(image, png.substr(0, cut))) << cut;
    // Failed decodes leave the image without a picture, so the width stays 0.
    EXPECT_EQ(image.getWidth(), 0);
    // One pixel over MAX_SIDE is refused; exactly MAX_SIDE is accepted.
    EXPECT_FALSE(decode(image, pngBytes(mg::Image::MAX_SIDE + 1, 1, PNG_FORMAT_GRAY)));
    EXPECT_TRUE(decode(image, pngBytes(mg::Image::MAX_SIDE, 1, PNG_FORMAT_GRAY)));
    EXPECT_FALSE(mg::Image::isSizeAllowed(4097, 4097));
    EXPECT_FALSE(mg::Image::isSizeAllowed(-1, 10));
    EXPECT_FALSE(mg::Image::isSizeAllowed(0, 10));
    const unsigned char raw[16] = {};
    EXPECT_FALSE(image.initWithRawData(raw, sizeof raw, 3, 2, 8));  // 24 bytes needed
    // 2×2 pixels at 4 bytes each need exactly the 16 bytes given; raw data is read as RGBA8888, 32
    // bits per pixel.
    ASSERT_TRUE(image.initWithRawData(raw, sizeof raw, 2, 2, 8));
    EXPECT_EQ(image.getRenderFormat(), Texture2D::PixelFormat::RGBA8888);
    EXPECT_EQ(image.getBitPerPixel(), 32);
}

TEST(TextureCache, KeysImagesAndRemovesByKeyOrTexture) {
    mg::AutoreleasePool pool;
    TempDir dir;
    const std::string path = dir.write("a.png", pngBytes(2, 2, PNG_FORMAT_RGB));
    mg::TextureCache cache;
    mg::Image image;
    ASSERT_TRUE(decode(image, pngBytes(4, 4, PNG_FORMAT_RGBA)));
    Texture2D* keyed = cache.addImage(&image, "mine");
    ASSERT_NE(keyed, nullptr);
    // Adding an image under a key already cached returns the texture cached for that key.
    EXPECT_EQ(cache.addImage(&image, "mine"), keyed);
    EXPECT_EQ(cache.getTextureForKey("mine"), keyed);
    Texture2D* file = cache.addImage(path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(cache.getDescription(), "<TextureCache | Number of textures = 2>");
    const std::string info = cache.getCachedTextureInfo();
    // Each entry names its key in quotes with reference count 1 and a texture id.
    EXPECT_NE(info.find("\"" + path + "\" rc=1 id="), std::string::npos) << info;
    EXPECT_NE(info.find("\"mine\" rc=1 id="), std::string::npos) << info;
    EXPECT_NE(info.find("TextureCache: 2 textures"), std::string::npos) << info;

    // Reloading reads the file again into the same texture.
    dir.write("a.png", pngBytes(5, 3, PNG_FORMAT_RGB));
    EXPECT_TRUE(cache.reloadTexture(path));
    EXPECT_EQ(cache.getTextureForKey(path), file);
    EXPECT_EQ(file->getPixelsWide(), 5);
    dir.write("a.png", "broken");
    // A file that no longer decodes and an empty key both make reload fail.
    EXPECT_FALSE(cache.reloadTexture(path));
    EXPECT_FALSE(cache.reloadTexture(""));

    // Removal by pointer drops the texture's key too.
    cache.removeTexture(keyed);
    EXPECT_EQ(cache.getTextureForKey("mine"), nullptr);
    cache.removeTexture(nullptr);
    cache.removeTextureForKey(path);
    EXPECT_EQ(cache.getTextureForKey(path), nullptr);
    EXPECT_EQ(cache.getDescription(), "<TextureCache | Number of textures = 0>");
    // An unkeyed image's texture is not cached.
    Texture2D* loose = cache.addImage(&image, "");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(cache.getTextureForKey(""), nullptr);
}

}  // namespace
