/*
 * Only the conversions into Color4F, Color3B into Color4B and the comparisons are defined here;
 * the named constants and the conversions out of Color4F and Color4B into smaller types are only
 * declared. The 8-bit types reach Color4F by dividing each component by 255.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Size.h"
#include "engine/math/Vec3.h"

// Small value types of the engine: colours, blend functions, text alignment
// and font definitions.
namespace mg {

// Forward declarations let Color3B name its conversions from the four-component types before they
// are defined.
struct Color4B;
struct Color4F;

// An RGB colour with 8-bit components.
struct Color3B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    // Explicit, so a four-component colour never turns into Color3B, losing its alpha, without the
    // caller asking.
    explicit Color3B(const Color4B& color);
    explicit Color3B(const Color4F& color);

    bool operator==(const Color3B& c) const { return r == c.r && g == c.g && b == c.b; }
    bool operator!=(const Color3B& c) const { return !(*this == c); }

    static const Color3B WHITE;
    static const Color3B YELLOW;
    static const Color3B BLUE;
    static const Color3B GREEN;
    static const Color3B RED;
    static const Color3B MAGENTA;
    static const Color3B BLACK;
    static const Color3B ORANGE;
    static const Color3B GRAY;
};

// An RGBA colour with 8-bit components.
struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Alpha defaults to 255, fully opaque: Color4B(Color3B::RED) is opaque red.
    explicit Color4B(const Color3B& color, uint8_t alpha = 255) : r(color.r), g(color.g), b(color.b), a(alpha) {}
    explicit Color4B(const Color4F& color);

    bool operator==(const Color4B& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
    bool operator!=(const Color4B& c) const { return !(*this == c); }

    static const Color4B WHITE;
    static const Color4B YELLOW;
    static const Color4B BLUE;
    static const Color4B GREEN;
    static const Color4B RED;
    static const Color4B MAGENTA;
    static const Color4B BLACK;
    static const Color4B ORANGE;
    static const Color4B GRAY;
};

// An RGBA colour with components from 0 to 1.
struct Color4F {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Each component is divided by 255, so 255 becomes 1.0 and 128 about 0.502; alpha is taken as
    // given, not scaled.
    explicit Color4F(const Color3B& color, float alpha = 1.0f)
        : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(alpha) {}
    // Here alpha is scaled too: an alpha of 51 gives 0.2.
    explicit Color4F(const Color4B& color)
        : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(color.a / 255.0f) {}

    // Floats are compared exactly, so two colours that differ only by rounding, such as one
    // converted from Color4B and one written out by hand, can compare unequal.
    bool operator==(const Color4F& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
    bool operator!=(const Color4F& c) const { return !(*this == c); }

    static const Color4F WHITE;
    static const Color4F YELLOW;
    static const Color4F BLUE;
    static const Color4F GREEN;
    static const Color4F RED;
    static const Color4F MAGENTA;
    static const Color4F BLACK;
    static const Color4F ORANGE;
    static const Color4F GRAY;
};

// GL blend factors for source and destination.
struct BlendFunc {
    // Neither factor has a default, so a BlendFunc declared without an initializer holds
    // indeterminate values.
    unsigned int src;
    unsigned int dst;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc DISABLE;                  // {GL_ONE, GL_ZERO}
    static const BlendFunc ALPHA_PREMULTIPLIED;      // {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}
    static const BlendFunc ADDITIVE;                 // {GL_SRC_ALPHA, GL_ONE}
};

// Texture coordinates.
struct Tex2F {
    float u = 0.0f;
    float v = 0.0f;
};

// A vertex with a colour and texture coordinates.
struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};

// The four corners of a textured rectangle.
struct V3F_C4B_T2F_Quad {
    // Corners are kept in the order top left, bottom left, top right, bottom right; code that
    // fills or reads a quad by position relies on it.
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct FontShadow {
    // Off until _shadowEnabled is set; offset, blur and opacity all start at zero.
    bool _shadowEnabled = false;
    Size _shadowOffset;
    float _shadowBlur = 0.0f;
    float _shadowOpacity = 0.0f;
};

struct FontStroke {
    bool _strokeEnabled = false;
    // A stroke defaults to opaque black of size zero and stays off until _strokeEnabled is set.
    Color3B _strokeColor = Color3B::BLACK;
    uint8_t _strokeAlpha = 255;
    float _strokeSize = 0.0f;
};

// What a system-font label is drawn with.
struct FontDefinition {
    std::string _fontName;
    int _fontSize = 0;
    // Text defaults to centred horizontally and to the top vertically, with wrapping on.
    TextHAlignment _alignment = TextHAlignment::CENTER;
    TextVAlignment _vertAlignment = TextVAlignment::TOP;
    Size _dimensions = Size::ZERO;
    Color3B _fontFillColor = Color3B::WHITE;
    uint8_t _fontAlpha = 255;
    FontShadow _shadow;
    FontStroke _stroke;
    bool _enableWrap = true;
};

}  // namespace mg
