#pragma once
#include "engine/2d/nodes/LayerColor.h"

namespace mg {

// A colour layer whose colour runs from a start colour and opacity to an end
// colour and opacity along a vector.
class LayerGradient : public LayerColor {
public:
    // Black to black, both opaque, from top to bottom.
    static LayerGradient* create();
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& v);

    void setStartColor(const Color3B& color) { setColor(color); }
    const Color3B& getStartColor() const { return _realColor; }
    void setEndColor(const Color3B& color) { _endColor = color; }
    const Color3B& getEndColor() const { return _endColor; }
    void setStartOpacity(uint8_t opacity) { _startOpacity = opacity; }
    uint8_t getStartOpacity() const { return _startOpacity; }
    void setEndOpacity(uint8_t opacity) { _endOpacity = opacity; }
    uint8_t getEndOpacity() const { return _endOpacity; }
    void setVector(const Vec2& v) { _alongVector = v; }
    const Vec2& getVector() const { return _alongVector; }
    // Whether the colours keep their full strength along a diagonal vector.
    void setCompressedInterpolation(bool compress) { _compressedInterpolation = compress; }
    bool isCompressedInterpolation() const { return _compressedInterpolation; }
    std::string getDescription() const override;

protected:
    LayerGradient() = default;
    bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& v);

    Color3B _endColor = Color3B::BLACK;
    uint8_t _startOpacity = 255;
    uint8_t _endOpacity = 255;
    Vec2 _alongVector{0.0f, -1.0f};
    bool _compressedInterpolation = true;
};

}  // namespace mg
