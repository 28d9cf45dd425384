#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Starts and ends slowly along quarter circles.
class EaseCircleActionInOut : public ActionEase {
public:
    static EaseCircleActionInOut* create(ActionInterval* action);

    EaseCircleActionInOut* clone() const override;
    EaseCircleActionInOut* reverse() const override;
    void update(float time) override;

    EaseCircleActionInOut() = default;
};

}  // namespace mg
