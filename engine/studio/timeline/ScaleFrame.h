/*
 * Declares a tween frame that holds a per-axis scale. setScale writes the same factor to both
 * axes.
 */
#pragma once
#include "engine/math/Vec2.h"
#include "engine/studio/timeline/TweenFrame.h"

namespace mgstudio {
namespace timeline {

// Scales the node on each axis; tweens.
class ScaleFrame : public TweenFrame<ScaleFrame, mg::Vec2> {
public:
    // Defaults to (1, 1), the node's unscaled size.
    ScaleFrame() : TweenFrame(mg::Vec2(1.0f, 1.0f)) {}

    void setScale(float scale) { _value = mg::Vec2(scale, scale); }
    void setScaleX(float scaleX) { _value.x = scaleX; }
    float getScaleX() const { return _value.x; }
    void setScaleY(float scaleY) { _value.y = scaleY; }
    float getScaleY() const { return _value.y; }

protected:
    // Sets the two axes separately, so an uneven scale such as (2, 0.5) is kept.
    void show(mg::Node* node, const mg::Vec2& scale) const override { node->setScale(scale.x, scale.y); }
};

}  // namespace timeline
}  // namespace mgstudio
