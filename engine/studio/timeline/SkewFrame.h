/*
 * Declares a tween frame that holds skew angles for the x and y axes. RotationSkewFrame derives
 * from it and overrides show to set rotation skew instead.
 */
#pragma once
#include "engine/math/Vec2.h"
#include "engine/studio/timeline/TweenFrame.h"

namespace mgstudio {
namespace timeline {

// Skews the node (degrees on each axis); tweens.
class SkewFrame : public TweenFrame<SkewFrame, mg::Vec2> {
public:
    SkewFrame() = default;

    void setSkewX(float skewX) { _value.x = skewX; }
    float getSkewX() const { return _value.x; }
    void setSkewY(float skewY) { _value.y = skewY; }
    float getSkewY() const { return _value.y; }

protected:
    // Sets both axes every time, including the one that did not change.
    void show(mg::Node* node, const mg::Vec2& skew) const override {
        node->setSkewX(skew.x);
        node->setSkewY(skew.y);
    }
};

}  // namespace timeline
}  // namespace mgstudio
