#pragma once
#include "engine/studio/timeline/SkewFrame.h"

namespace mgstudio {
namespace timeline {

// Turns the node's two axes apart (rotation skew, degrees); tweens toward
// rotation-skew frames only.
class RotationSkewFrame : public SkewFrame {
public:
    static RotationSkewFrame* create() { return mg::autoreleasedIf(new RotationSkewFrame(), true); }
    RotationSkewFrame() = default;

    Frame* clone() override {
        RotationSkewFrame* copy = cloned(create());
        copy->_value = _value;
        return copy;
    }

protected:
    void show(mg::Node* node, const mg::Vec2& skew) const override {
        node->setRotationSkewX(skew.x);
        node->setRotationSkewY(skew.y);
    }
};

}  // namespace timeline
}  // namespace mgstudio
