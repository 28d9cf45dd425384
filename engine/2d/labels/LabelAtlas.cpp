/*
 * Draws a single-line string from a character-map texture: each byte of the string picks one
 * fixed-size cell, counted from _mapStartChar. The file and property-list init overloads resolve a
 * texture and pass it to the texture overload. That overload sizes the atlas and calls setString,
 * which grows the capacity, rebuilds the quads through updateAtlasValues and sets the content
 * size. Multi-byte UTF-8 characters take one cell per byte.
 */
#include "engine/2d/labels/LabelAtlas.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Director.h"

namespace mg {

LabelAtlas* LabelAtlas::create() {
    return initAutoreleased(new LabelAtlas(), [](LabelAtlas* label) { return label->init(); });
}

LabelAtlas* LabelAtlas::create(const std::string& string, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startCharMap) {
    return initAutoreleased(new LabelAtlas(), [&](LabelAtlas* label) {
        return label->initWithString(string, charMapFile, itemWidth, itemHeight, startCharMap);
    });
}

LabelAtlas* LabelAtlas::create(const std::string& string, const std::string& fntFile) {
    return initAutoreleased(new LabelAtlas(), [&](LabelAtlas* label) { return label->initWithString(string, fntFile); });
}

bool LabelAtlas::initWithString(const std::string& string, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startCharMap) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(charMapFile);
    // A null texture from the cache short-circuits to failure.
    return texture && initWithString(string, texture, itemWidth, itemHeight, startCharMap);
}

bool LabelAtlas::initWithString(const std::string& string, const std::string& fntFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fntFile);
    const ValueMap dict = files->getValueMapFromFile(path);
    auto entry = [&dict](const char* key) {
        auto it = dict.find(key);
        return it == dict.end() ? Value() : it->second;
    };
    // Only version 1 lists are read. The texture path is resolved relative to the list, then
    // loaded through the file-name overload.
    if (entry("version").asInt() != 1) {
        log("LabelAtlas: unsupported version of '%s'", fntFile.c_str());
        return false;
    }
    const std::string texture = files->fullPathFromRelativeFile(entry("textureFilename").asString(), path);
    return initWithString(string, texture, entry("itemWidth").asInt(), entry("itemHeight").asInt(),
                          entry("firstChar").asInt());
}

bool LabelAtlas::initWithString(const std::string& string, Texture2D* texture, int itemWidth, int itemHeight,
                                int startCharMap) {
    if (!texture) {
        log("LabelAtlas::initWithString: no texture");
        return false;
    }
    // The initial capacity is the string's length, capped at the atlas maximum.
    if (!initWithTexture(texture, itemWidth, itemHeight, static_cast<int>(std::min<size_t>(
                                                              string.size(), TextureAtlas::MAX_CAPACITY))))
        return false;
    _mapStartChar = startCharMap;
    setString(string);
    return true;
}

void LabelAtlas::setString(const std::string& label) {
    // Capacity grows only as far as the atlas maximum. If it cannot grow, only a log is written
    // and the text is still stored.
    if (static_cast<ssize_t>(label.size()) > _textureAtlas->getCapacity() &&
        !_textureAtlas->resizeCapacity(std::min<ssize_t>(static_cast<ssize_t>(label.size()),
                                                         TextureAtlas::MAX_CAPACITY)))
        log("LabelAtlas: no room for %zu characters", label.size());
    _string = label;
    updateAtlasValues();
    // The width is bytes × item width: five bytes of 16-pixel cells give 80.
    setContentSize(Size(static_cast<float>(label.size()) * static_cast<float>(_itemWidth),
                        static_cast<float>(_itemHeight)));
    _quadsToDraw = static_cast<ssize_t>(label.size());
}

void LabelAtlas::updateAtlasValues() {
    const Texture2D* texture = _textureAtlas->getTexture();
    const float wide = texture ? static_cast<float>(texture->getPixelsWide()) : 0.0f;
    const float high = texture ? static_cast<float>(texture->getPixelsHigh()) : 0.0f;
    const auto w = static_cast<float>(_itemWidth), h = static_cast<float>(_itemHeight);
    const Color4B color = displayedColor4B();
    // Only as many quads as the capacity holds are written.
    const ssize_t count = std::min(static_cast<ssize_t>(_string.size()), _textureAtlas->getCapacity());
    _textureAtlas->removeAllQuads();
    for (ssize_t i = 0; i < count; ++i) {
        // The byte's offset from the first character picks the cell, which is then split into the
        // column within a row and the row index.
        const int item = static_cast<unsigned char>(_string[static_cast<size_t>(i)]) - _mapStartChar;
        const int row = _itemsPerRow > 0 ? item % _itemsPerRow : 0;
        const int column = _itemsPerRow > 0 ? item / _itemsPerRow : 0;
        V3F_C4B_T2F_Quad quad;
        // A texture without a size gives zero texture coordinates, avoiding a division by zero.
        // With 10 cells per row, first character '0', 16 × 24 cells on a 160 × 48 texture, '7'
        // spans u 0.7–0.8 and v 0–0.5.
        const float left = wide > 0 ? static_cast<float>(row) * w / wide : 0.0f;
        const float right = wide > 0 ? left + w / wide : 0.0f;
        const float top = high > 0 ? static_cast<float>(column) * h / high : 0.0f;
        const float bottom = high > 0 ? top + h / high : 0.0f;
        // Character i sits i cell widths along, from y 0 to the item height.
        const float x = static_cast<float>(i) * w;
        // The upper corners take the cell's top texture row, and every corner takes the displayed
        // colour.
        quad.tl = {Vec3(x, h, 0), color, {left, top}};
        quad.tr = {Vec3(x + w, h, 0), color, {right, top}};
        quad.bl = {Vec3(x, 0, 0), color, {left, bottom}};
        quad.br = {Vec3(x + w, 0, 0), color, {right, bottom}};
        _textureAtlas->updateQuad(quad, i);
    }
}

std::string LabelAtlas::getDescription() const {
    char text[80];
    std::snprintf(text, sizeof text, "<LabelAtlas | Tag = %d, Label = '", _tag);
    return text + _string + "'>";
}

}  // namespace mg
