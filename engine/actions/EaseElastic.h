#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// An ease that overshoots and swings back like a spring; the period is the
// length of one swing.
class EaseElastic : public ActionEase {
public:
    float getPeriod() const { return _period; }
    void setPeriod(float period) { _period = period; }

    EaseElastic* clone() const override = 0;
    EaseElastic* reverse() const override = 0;

    bool initWithAction(ActionInterval* action, float period = 0.3f);

protected:
    EaseElastic() = default;

    float _period = 0.3f;
};

}  // namespace mg
