#pragma once
#include "engine/studio/timeline/ValueFrame.h"

namespace mgstudio {
namespace timeline {

// Sets the node's local z-order.
class ZOrderFrame : public ValueFrame<ZOrderFrame, int> {
public:
    ZOrderFrame() = default;

    void setZOrder(int zorder) { _value = zorder; }
    int getZOrder() const { return _value; }

protected:
    void show(mg::Node* node, const int& zorder) const override { node->setLocalZOrder(zorder); }
};

}  // namespace timeline
}  // namespace mgstudio
