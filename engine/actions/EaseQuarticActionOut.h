#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Ends slowly along a fourth-power curve.
class EaseQuarticActionOut : public ActionEase {
public:
    static EaseQuarticActionOut* create(ActionInterval* action);

    EaseQuarticActionOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseQuarticActionOut() = default;
};

}  // namespace mg
