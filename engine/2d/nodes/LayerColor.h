#pragma once
#include "engine/2d/nodes/Layer.h"

namespace mg {

// A layer filled with one colour: its size, colour, opacity and blend function.
class LayerColor : public Layer {
public:
    // Transparent black, the size of the window.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    virtual void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    virtual const BlendFunc& getBlendFunc() const { return _blendFunc; }
    std::string getDescription() const override;

protected:
    LayerColor() = default;
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);

    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace mg
