#pragma once
#include "engine/actions/FiniteTimeAction.h"

namespace mg {

// An action that runs for its duration: every step adds the frame's delta to
// the elapsed time and calls update with the elapsed fraction. The first step
// after start only starts the clock.
class ActionInterval : public FiniteTimeAction {
public:
    float getElapsed() const { return _elapsed; }
    void setAmplitudeRate(float amp) { _amplitudeRate = amp; }
    float getAmplitudeRate() const { return _amplitudeRate; }

    bool isDone() const override { return _elapsed >= _duration; }
    void step(float dt) override;
    void startWithTarget(Node* target) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

    // A duration of 0 becomes the smallest positive float, so that update
    // still runs and the fraction stays defined.
    bool initWithDuration(float duration);

protected:
    ActionInterval() = default;
    // Starts on the target; a missing target fails an assertion and answers
    // false, leaving the action unstarted.
    bool startOn(Node* target);

    float _elapsed = 0.0f;
    bool _firstTick = true;
    float _amplitudeRate = 1.0f;
};

}  // namespace mg
