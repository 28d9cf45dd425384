#pragma once
#include "engine/actions/ActionInstant.h"

namespace mg {

// An instant action that does nothing: the partner of a one-action sequence.
class ExtraAction : public ActionInstant {
public:
    static ExtraAction* create();

    ExtraAction* clone() const override;
    ExtraAction* reverse() const override;
};

}  // namespace mg
