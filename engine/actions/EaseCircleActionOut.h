#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Ends slowly along a quarter circle.
class EaseCircleActionOut : public ActionEase {
public:
    static EaseCircleActionOut* create(ActionInterval* action);

    EaseCircleActionOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseCircleActionOut() = default;
};

}  // namespace mg
