#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// The family of eases that bounce at their ends.
class EaseBounce : public ActionEase {
public:
    EaseBounce* clone() const override = 0;
    EaseBounce* reverse() const override = 0;

protected:
    EaseBounce() = default;
};

}  // namespace mg
