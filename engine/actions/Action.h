#pragma once
#include <string>

#include "engine/base/AutoreleasedIf.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakPtr.h"

namespace mg {
class Node;

// Something a node does over time, driven by the action manager: started on a
// target, stepped every frame with the frame's delta until it is done, then
// stopped.
class Action : public Ref, public Clonable {
public:
    static constexpr int INVALID_TAG = -1;

    virtual std::string description() const;

    Action* clone() const override = 0;
    // The action that undoes this one.
    virtual Action* reverse() const = 0;

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    // Called once the action is done or removed; the target is cleared.
    virtual void stop();
    // One frame: dt is the frame's delta in seconds.
    virtual void step(float dt);
    // Progress from 0 to 1.
    virtual void update(float time);

    // The targets are weak: null once the node is destroyed.
    Node* getTarget() const;
    void setTarget(Node* target);
    Node* getOriginalTarget() const;
    void setOriginalTarget(Node* target);
    // True when the target was set and has been destroyed since: the action
    // manager then counts the action as done.
    bool hasLostTarget() const { return _target.expired(); }

    // Whether action is this action or one it holds (inner actions, the
    // actions of a sequence, a fade's partner). An action never holds
    // itself: setters refuse an action that holds the one they are set on.
    virtual bool contains(const Action* action) const { return action == this; }
    // Fails an assertion and answers false when the action cannot run on the
    // target; the action manager asks before it files the action.
    virtual bool canRunOn(Node* target) const;

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    unsigned int getFlags() const { return _flags; }
    void setFlags(unsigned int flags) { _flags = flags; }

protected:
    Action() = default;

    // Refuses (an assertion) an inner action that holds this one.
    bool acceptsInner(const Action* inner) const;

    WeakPtr<Node> _originalTarget;
    // The node that runs the action: null before start and after stop.
    WeakPtr<Node> _target;
    int _tag = INVALID_TAG;
    unsigned int _flags = 0;
};

}  // namespace mg
