#pragma once
#include "engine/2d/nodes/Node.h"

namespace mgstudio {
namespace timeline {
class ActionTimeline;

// A node that holds a loaded tree (its root, shown as its child) with the
// action timeline that animates it; entering the scene runs the action
// timeline on the node. Both are retained.
class ActionTimelineNode : public mg::Node {
public:
    static ActionTimelineNode* create(mg::Node* root, ActionTimeline* action);
    ActionTimelineNode() = default;
    ~ActionTimelineNode() override;

    bool init() override;
    virtual bool init(mg::Node* root, ActionTimeline* action);

    // The root becomes the node's child when it has no parent yet.
    virtual void setRoot(mg::Node* root);
    virtual mg::Node* getRoot() const { return _root; }
    // A node in the scene runs the new action timeline at once.
    virtual void setActionTimeline(ActionTimeline* action);
    virtual ActionTimeline* getActionTimeline() const { return _action; }

    void onEnter() override;

private:
    void runTimeline();

    mg::Node* _root = nullptr;
    ActionTimeline* _action = nullptr;
};

}  // namespace timeline
}  // namespace mgstudio
