#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Starts and ends slowly along fifth-power curves.
class EaseQuinticActionInOut : public ActionEase {
public:
    static EaseQuinticActionInOut* create(ActionInterval* action);

    EaseQuinticActionInOut* clone() const override;
    EaseQuinticActionInOut* reverse() const override;
    void update(float time) override;

    EaseQuinticActionInOut() = default;
};

}  // namespace mg
