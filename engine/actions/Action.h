#pragma once
#include <string>

#include "engine/base/AutoreleasedIf.h"
#include "engine/base/Ref.h"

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

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* target) { _originalTarget = target; }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    unsigned int getFlags() const { return _flags; }
    void setFlags(unsigned int flags) { _flags = flags; }

protected:
    Action() = default;

    Node* _originalTarget = nullptr;
    // The node that runs the action: null before start and after stop.
    Node* _target = nullptr;
    int _tag = INVALID_TAG;
    unsigned int _flags = 0;
};

}  // namespace mg
