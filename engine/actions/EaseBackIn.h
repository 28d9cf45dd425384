#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Backs off before it moves to the end.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);

    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseBackIn() = default;
};

}  // namespace mg
