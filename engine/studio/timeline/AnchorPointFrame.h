/*
 * Declares a frame that sets a node's anchor point when entered.
 */
#pragma once
#include "engine/math/Vec2.h"
#include "engine/studio/timeline/ValueFrame.h"

namespace mgstudio {
namespace timeline {

// Sets the node's anchor point.
class AnchorPointFrame : public ValueFrame<AnchorPointFrame, mg::Vec2> {
public:
    // Defaults to (0.5, 0.5), the middle of the node on both axes.
    AnchorPointFrame() : ValueFrame(mg::Vec2(0.5f, 0.5f)) {}

    void setAnchorPoint(const mg::Vec2& anchorPoint) { _value = anchorPoint; }
    const mg::Vec2& getAnchorPoint() const { return _value; }

protected:
    // Passes the value through unchanged.
    void show(mg::Node* node, const mg::Vec2& anchorPoint) const override { node->setAnchorPoint(anchorPoint); }
};

}  // namespace timeline
}  // namespace mgstudio
