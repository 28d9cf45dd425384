#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Starts slowly: the fourth power of the time.
class EaseQuarticActionIn : public ActionEase {
public:
    static EaseQuarticActionIn* create(ActionInterval* action);

    EaseQuarticActionIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseQuarticActionIn() = default;
};

}  // namespace mg
