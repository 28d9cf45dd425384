#pragma once
#include "engine/actions/ActionInstant.h"

namespace mg {

// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();

    void update(float time) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;

    Show() = default;
};

}  // namespace mg
