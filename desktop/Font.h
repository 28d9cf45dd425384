#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace desktop {

namespace fontflag {
constexpr int WeightNormal = 400;
constexpr uint32_t CharsetAnsi = 0;
}  // namespace fontflag

struct FontDesc {
    int height = 0;  // negative: character height in pixels
    int width = 0;
    int weight = fontflag::WeightNormal;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    uint32_t charset = fontflag::CharsetAnsi;
    std::string faceName;
};

// A font object. Deleting a font that a control still uses leaves the
// control with a stale font, as on the desktop; isLive tells them apart.
class Font {
public:
    static Font* create(const FontDesc& desc);
    static bool destroy(Font* font);
    static bool isLive(const Font* font);
    static size_t liveCount();

    const FontDesc& getDesc() const { return _desc; }

private:
    explicit Font(const FontDesc& desc) : _desc(desc) {}
    FontDesc _desc;
};

}  // namespace desktop
