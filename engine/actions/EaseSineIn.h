#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Starts slowly along a quarter sine wave.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);

    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseSineIn() = default;
};

}  // namespace mg
