#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Starts slowly along a quarter circle.
class EaseCircleActionIn : public ActionEase {
public:
    static EaseCircleActionIn* create(ActionInterval* action);

    EaseCircleActionIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseCircleActionIn() = default;
};

}  // namespace mg
