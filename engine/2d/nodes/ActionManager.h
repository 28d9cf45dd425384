#pragma once
#include <sys/types.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

namespace mg {
class Action;
class Node;

// Runs the actions of every target. The director schedules update every
// frame; each running action of a target that is not paused is stepped with
// the frame's delta, and an action that is done (or whose target was
// destroyed) is stopped and removed. A target and its actions are retained
// while it has actions; what the manager lets go (a stopped action, a target
// left without actions) goes to the autorelease pool, so it lives to the end
// of the frame.
class ActionManager : public Ref {
public:
    ActionManager() = default;
    ~ActionManager() override;

    // Starts the action on the target at once; paused applies when the
    // target has no actions yet. An action that cannot run on the target
    // (Action::canRunOn) or is filed already fails an assertion and is not
    // filed.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    // Removes the actions that have any of the flags.
    void removeActionsByFlags(unsigned int flags, Node* target);

    Action* getActionByTag(int tag, const Node* target) const;
    ssize_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // Pauses every target that is running and answers them.
    Vector<Node*> pauseAllRunningActions();
    void resumeTargets(const Vector<Node*>& targetsToResume);

    void update(float dt);

private:
    struct Element {
        Node* target;
        std::vector<Action*> actions;  // retained; null for a removed slot while updating
        bool paused;
    };

    Element* find(const Node* target) const;
    template <class Pred>
    void removeWhere(Node* target, Pred pred, bool firstOnly);
    void removeSlot(Element* element, size_t index);
    // Compacts the slots and drops targets without actions.
    void purge();

    std::vector<std::unique_ptr<Element>> _elements;  // in the order targets got their first action
    std::unordered_map<const Node*, Element*> _byTarget;
    int _updating = 0;
};

}  // namespace mg
