#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Starts slowly: the cube of the time.
class EaseCubicActionIn : public ActionEase {
public:
    static EaseCubicActionIn* create(ActionInterval* action);

    EaseCubicActionIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseCubicActionIn() = default;
};

}  // namespace mg
