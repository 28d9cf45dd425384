#pragma once
#include "engine/studio/timeline/ValueFrame.h"

namespace mgstudio {
namespace timeline {

// Shows or hides the node.
class VisibleFrame : public ValueFrame<VisibleFrame, bool> {
public:
    VisibleFrame() : ValueFrame(true) {}

    void setVisible(bool visible) { _value = visible; }
    bool isVisible() const { return _value; }

protected:
    void show(mg::Node* node, const bool& visible) const override { node->setVisible(visible); }
};

}  // namespace timeline
}  // namespace mgstudio
