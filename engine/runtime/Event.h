#pragma once
#include "engine/base/Ref.h"
#include "engine/base/WeakPtr.h"

namespace mg {
class Node;

class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION, MOUSE, FOCUS, GAME_CONTROLLER, CUSTOM };

    explicit Event(Type type) : _type(type) {}
    Type getType() const { return _type; }
    void stopPropagation() { _isStopped = true; }
    bool isStopped() const { return _isStopped; }
    // The node of the scene-graph listener being called, null for fixed
    // priority; weak: null once the node is destroyed.
    Node* getCurrentTarget() const;
    void setCurrentTarget(Node* target);
    void resetStopped() { _isStopped = false; }

protected:
    // The target with the Ref it is, as the dispatcher knows them from the listener.
    void setCurrentTarget(Node* target, Ref* targetRef);

    Type _type;
    bool _isStopped = false;
    // The target, read only while the weak pointer to it as a Ref holds.
    Node* _currentTarget = nullptr;
    WeakPtr<Ref> _currentTargetRef;

    friend class EventDispatcher;
};

}  // namespace mg
