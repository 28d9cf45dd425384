#pragma once
#include <string>

#include "engine/actions/ActionInterval.h"

namespace mg {

// Moves a value named by a key from one number to another; the target, an
// ActionTweenDelegate, receives the value at every step.
class ActionTween : public ActionInterval {
public:
    static ActionTween* create(float duration, const std::string& key, float from, float to);

    ActionTween* clone() const override;
    ActionTween* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

    ActionTween() = default;
    bool initWithDuration(float duration, const std::string& key, float from, float to);

protected:
    std::string _key;
    float _from = 0.0f;
    float _to = 0.0f;
    float _delta = 0.0f;
};

}  // namespace mg
