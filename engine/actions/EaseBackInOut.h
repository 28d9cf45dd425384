#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Backs off at the start and overshoots the end.
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);

    EaseBackInOut* clone() const override;
    EaseBackInOut* reverse() const override;
    void update(float time) override;

    EaseBackInOut() = default;
};

}  // namespace mg
