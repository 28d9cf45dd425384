#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Ends slowly along a fifth-power curve.
class EaseQuinticActionOut : public ActionEase {
public:
    static EaseQuinticActionOut* create(ActionInterval* action);

    EaseQuinticActionOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseQuinticActionOut() = default;
};

}  // namespace mg
