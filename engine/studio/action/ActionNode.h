#pragma once
#include <vector>

#include "engine/2d/nodes/Node.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Vector.h"
#include "engine/base/WeakPtr.h"
#include "engine/studio/action/ActionFrame.h"

namespace mgstudio {

// The key frames of one node in an action object, by kind. Playing runs one
// action on the node: the frames of each kind in index order, all kinds at
// once. The node is weak.
class ActionNode : public mg::Ref {
public:
    ActionNode() = default;
    ~ActionNode() override;

    void setObject(mg::Node* node) { _node = node; }
    mg::Node* getObject() const { return _node.get(); }
    void setActionTag(int tag) { _actionTag = tag; }
    int getActionTag() const { return _actionTag; }
    void setUnitTime(float unitTime);
    void addFrame(ActionFrame* frame);
    int getLastFrameIndex() const;

    void play();
    void stop();
    // Whether the action of the last play has ended (or none was played).
    bool isActionDoneOnce() const;
    // Sets the node to its state at that time since the first frame.
    void updateActionToTimeLine(float time);

private:
    // The action of all frames, or null without frames; made again after a change.
    mg::ActionInterval* action();

    mg::WeakPtr<mg::Node> _node;
    int _actionTag = 0;
    float _unitTime = 0.1f;
    std::vector<mg::Vector<ActionFrame*>> _frames{5};
    mg::ActionInterval* _action = nullptr;  // retained
};

}  // namespace mgstudio
