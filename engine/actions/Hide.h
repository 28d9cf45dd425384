#pragma once
#include "engine/actions/ActionInstant.h"

namespace mg {

// Makes the target invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();

    void update(float time) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;

    Hide() = default;
};

}  // namespace mg
