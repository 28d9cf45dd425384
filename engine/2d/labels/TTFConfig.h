#pragma once
#include <string>

namespace mg {

enum class GlyphCollection { DYNAMIC, NEHE, ASCII, CUSTOM };

// What a TrueType label is drawn with. customGlyphs is not owned: the text it
// points at must outlive the configuration's use.
typedef struct _ttfConfig {
    std::string fontFilePath;
    int fontSize;
    GlyphCollection glyphs;
    const char* customGlyphs;
    bool distanceFieldEnabled;
    int outlineSize;

    _ttfConfig(const char* filePath = "", int size = 12, GlyphCollection glyphCollection = GlyphCollection::DYNAMIC,
               const char* customGlyphCollection = nullptr, bool useDistanceField = false, int outline = 0)
        : fontFilePath(filePath ? filePath : ""),
          fontSize(size),
          glyphs(glyphCollection),
          customGlyphs(customGlyphCollection),
          distanceFieldEnabled(useDistanceField && outline <= 0),
          outlineSize(outline) {}
} TTFConfig;

}  // namespace mg
