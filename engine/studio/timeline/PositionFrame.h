/*
 * Declares a tween frame that holds a node position as a Vec2. setX and setY change one coordinate
 * and keep the other, but showing the frame always sets the whole position.
 */
#pragma once
#include "engine/math/Vec2.h"
#include "engine/studio/timeline/TweenFrame.h"

namespace mgstudio {
namespace timeline {

// Moves the node; tweens.
class PositionFrame : public TweenFrame<PositionFrame, mg::Vec2> {
public:
    PositionFrame() = default;

    void setPosition(const mg::Vec2& position) { _value = position; }
    const mg::Vec2& getPosition() const { return _value; }
    // Only x changes; the y already stored stays.
    void setX(float x) { _value.x = x; }
    float getX() const { return _value.x; }
    void setY(float y) { _value.y = y; }
    float getY() const { return _value.y; }

protected:
    // Sets both coordinates at once.
    void show(mg::Node* node, const mg::Vec2& position) const override { node->setPosition(position); }
};

}  // namespace timeline
}  // namespace mgstudio
