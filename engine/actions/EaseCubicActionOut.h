#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Ends slowly along a cubic curve.
class EaseCubicActionOut : public ActionEase {
public:
    static EaseCubicActionOut* create(ActionInterval* action);

    EaseCubicActionOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseCubicActionOut() = default;
};

}  // namespace mg
