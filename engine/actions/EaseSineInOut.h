#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Starts and ends slowly along a half sine wave.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);

    EaseSineInOut* clone() const override;
    EaseSineInOut* reverse() const override;
    void update(float time) override;

    EaseSineInOut() = default;
};

}  // namespace mg
