/*
 * Declares a tween frame that keeps a colour as three floats, so each channel can move by
 * fractions between key frames. Channels are rounded back to bytes when shown or read.
 */
#pragma once
#include <cmath>

#include "engine/base/Types.h"
#include "engine/math/Vec3.h"
#include "engine/studio/timeline/TweenFrame.h"

namespace mgstudio {
namespace timeline {

// Tints the node; tweens each channel.
class ColorFrame : public TweenFrame<ColorFrame, mg::Vec3> {
public:
    // Defaults to white, 255 on each channel.
    ColorFrame() : TweenFrame(mg::Vec3(255.0f, 255.0f, 255.0f)) {}

    void setColor(const mg::Color3B& color) { _value = mg::Vec3(color.r, color.g, color.b); }
    mg::Color3B getColor() const { return toColor(_value); }

protected:
    void show(mg::Node* node, const mg::Vec3& color) const override { node->setColor(toColor(color)); }

private:
    // Each channel is rounded with lround, which sends halves away from zero: 100.5 becomes 101,
    // 100.4 becomes 100.
    static mg::Color3B toColor(const mg::Vec3& c) {
        return mg::Color3B(static_cast<uint8_t>(std::lround(c.x)), static_cast<uint8_t>(std::lround(c.y)),
                           static_cast<uint8_t>(std::lround(c.z)));
    }
};

}  // namespace timeline
}  // namespace mgstudio
