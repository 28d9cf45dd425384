#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Starts slowly: the square of the time.
class EaseQuadraticActionIn : public ActionEase {
public:
    static EaseQuadraticActionIn* create(ActionInterval* action);

    EaseQuadraticActionIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseQuadraticActionIn() = default;
};

}  // namespace mg
