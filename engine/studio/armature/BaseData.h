#pragma once
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace mgstudio {

// The transform and colour of a bone, or of a bone's key frame.
class BaseData : public mg::Ref {
public:
    static BaseData* create();
    BaseData() = default;

    // Copies the transform and colour of other (nothing for null).
    virtual void copy(const BaseData* other);

    void setColor(const mg::Color4B& color) { _color = color; }
    mg::Color4B getColor() const { return _color; }

    float x = 0, y = 0;
    int zOrder = 0;
    float skewX = 0, skewY = 0;
    float scaleX = 1, scaleY = 1;

private:
    mg::Color4B _color{255, 255, 255, 255};
};

}  // namespace mgstudio
