#pragma once
#include "engine/studio/timeline/TweenFrame.h"

namespace mgstudio {
namespace timeline {

// Turns the node (degrees, clockwise); tweens.
class RotationFrame : public TweenFrame<RotationFrame, float> {
public:
    RotationFrame() = default;

    void setRotation(float rotation) { _value = rotation; }
    float getRotation() const { return _value; }

protected:
    void show(mg::Node* node, const float& rotation) const override { node->setRotation(rotation); }
};

}  // namespace timeline
}  // namespace mgstudio
