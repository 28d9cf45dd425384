/*
 * Declares a tween frame that keeps opacity as a float, so tweened values keep fractions. The
 * value is rounded to the nearest whole number only when it is shown.
 */
#pragma once
#include <cmath>
#include <cstdint>

#include "engine/studio/timeline/TweenFrame.h"

namespace mgstudio {
namespace timeline {

// Sets the node's opacity (0 to 255); tweens.
class AlphaFrame : public TweenFrame<AlphaFrame, float> {
public:
    // Defaults to 255, fully opaque.
    AlphaFrame() : TweenFrame(255.0f) {}

    void setAlpha(uint8_t alpha) { _value = alpha; }
    // Truncates rather than rounds the stored value.
    uint8_t getAlpha() const { return static_cast<uint8_t>(_value); }

protected:
    void show(mg::Node* node, const float& alpha) const override {
        node->setOpacity(static_cast<uint8_t>(std::lround(alpha)));
    }
};

}  // namespace timeline
}  // namespace mgstudio
