#pragma once
#include "engine/base/Ref.h"

namespace mgstudio {
namespace timeline {

// The action tag of a node: a loaded node carries it as its user object, and
// an action timeline started on a tree gives each timeline the node of its tag.
class ActionTimelineData : public mg::Ref {
public:
    static ActionTimelineData* create(int actionTag);
    ActionTimelineData() = default;

    void setActionTag(int actionTag) { _actionTag = actionTag; }
    int getActionTag() const { return _actionTag; }

private:
    int _actionTag = 0;
};

}  // namespace timeline
}  // namespace mgstudio
