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
    // The most levels of actions inside actions (an action that holds none
    // is one level): deeper nesting is refused where inner actions are set.
    static constexpr int kMaxNesting = 10000;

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

    // Refuses (an assertion) an inner action that would nest this action
    // deeper than kMaxNesting and, while another action holds this one, one
    // nested deeper than this action's levels allow (the holders' levels
    // would no longer be true). The check of the creators: a new action is
    // in no other.
    bool nestsInner(const Action* inner) const;
    // The check of the setters: refuses an inner action that holds this one,
    // then checks nestsInner.
    bool acceptsInner(const Action* inner) const;
    // Puts inner (accepted, or null) in slot, retained, and releases the
    // action that was there. dropInner(slot) empties the slot, for the
    // destructors.
    template <class T>
    void setInner(T*& slot, T* inner) {
        Action* old = slot;
        if (inner) {
            inner->retain();
            holdAction(inner);
        }
        slot = inner;
        if (old) {
            --old->_holders;
            old->release();
        }
    }
    template <class T>
    void dropInner(T*& slot) {
        setInner(slot, static_cast<T*>(nullptr));
    }

    // This action's levels: 1 for one that holds none, else at least one
    // more than its deepest inner action's (never lowered).
    int _nesting = 1;
    // How many actions hold this one.
    int _holders = 0;

    WeakPtr<Node> _originalTarget;
    // The node that runs the action: null before start and after stop.
    WeakPtr<Node> _target;
    int _tag = INVALID_TAG;
    unsigned int _flags = 0;

private:
    // Counts this action as a holder of inner and raises its levels over it.
    void holdAction(Action* inner);
};

}  // namespace mg
