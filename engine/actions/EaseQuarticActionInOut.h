#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Starts and ends slowly along fourth-power curves.
class EaseQuarticActionInOut : public ActionEase {
public:
    static EaseQuarticActionInOut* create(ActionInterval* action);

    EaseQuarticActionInOut* clone() const override;
    EaseQuarticActionInOut* reverse() const override;
    void update(float time) override;

    EaseQuarticActionInOut() = default;
};

}  // namespace mg
