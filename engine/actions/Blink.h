#pragma once
#include "engine/actions/ActionInterval.h"

namespace mg {

// Shows and hides the target a number of times; at the end the target is
// as visible as it was at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);

    Blink* clone() const override;
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

    Blink() = default;
    bool initWithDuration(float duration, int blinks);

protected:
    int _times = 0;
    bool _originalState = false;
};

}  // namespace mg
