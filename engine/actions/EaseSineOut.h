#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Ends slowly along a quarter sine wave.
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);

    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseSineOut() = default;
};

}  // namespace mg
