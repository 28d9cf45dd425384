#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Starts slowly: the fifth power of the time.
class EaseQuinticActionIn : public ActionEase {
public:
    static EaseQuinticActionIn* create(ActionInterval* action);

    EaseQuinticActionIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseQuinticActionIn() = default;
};

}  // namespace mg
