#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Overshoots the end and comes back to it.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseBackOut() = default;
};

}  // namespace mg
