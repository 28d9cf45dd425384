#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Starts and ends slowly along cubic curves.
class EaseCubicActionInOut : public ActionEase {
public:
    static EaseCubicActionInOut* create(ActionInterval* action);

    EaseCubicActionInOut* clone() const override;
    EaseCubicActionInOut* reverse() const override;
    void update(float time) override;

    EaseCubicActionInOut() = default;
};

}  // namespace mg
