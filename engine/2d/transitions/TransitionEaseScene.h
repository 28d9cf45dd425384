#pragma once

namespace mg {
class ActionInterval;

// What the transitions with an eased run have beside their scene class.
class TransitionEaseScene {
public:
    virtual ~TransitionEaseScene() = default;
    // The action eased as the transition runs it.
    virtual ActionInterval* easeActionWithAction(ActionInterval* action) = 0;
};

}  // namespace mg
