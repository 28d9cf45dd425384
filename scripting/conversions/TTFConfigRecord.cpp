/*
 * Keeps a TrueType configuration with its own copy of the custom-glyph text: each constructor
 * shown and the assignment copy the text first, then point customGlyphs at that copy, or at null
 * when the source pointed at none.
 */
#include "scripting/conversions/TTFConfigRecord.h"

TTFConfigRecord::TTFConfigRecord(const mg::TTFConfig& config)
    : _config(config), _glyphs(config.customGlyphs ? config.customGlyphs : "") {
    pointAtGlyphs(config.customGlyphs != nullptr);
}

TTFConfigRecord::TTFConfigRecord(const TTFConfigRecord& other) : _config(other._config), _glyphs(other._glyphs) {
    pointAtGlyphs(other._config.customGlyphs != nullptr);
}

TTFConfigRecord& TTFConfigRecord::operator=(const TTFConfigRecord& other) {
    if (this == &other) return *this;
    _config = other._config;
    // _glyphs is assigned before pointAtGlyphs because the assignment can move its buffer.
    _glyphs = other._glyphs;
    pointAtGlyphs(other._config.customGlyphs != nullptr);
    return *this;
}

void TTFConfigRecord::pointAtGlyphs(bool any) { _config.customGlyphs = any ? _glyphs.c_str() : nullptr; }
