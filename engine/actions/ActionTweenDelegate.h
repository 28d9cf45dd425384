#pragma once
#include <string>

namespace mg {

// What an action tween's target implements: it receives the tweened value
// of a key at every step.
class ActionTweenDelegate {
public:
    virtual ~ActionTweenDelegate() = default;
    virtual void updateTweenAction(float value, const std::string& key) = 0;
};

}  // namespace mg
