#pragma once
#include "engine/actions/ActionInstant.h"

namespace mg {

// Shows a hidden target and hides a visible one.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();

    void update(float time) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;

    ToggleVisibility() = default;
};

}  // namespace mg
