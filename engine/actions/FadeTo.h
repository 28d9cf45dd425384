#pragma once
#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace mg {

// Fades the target's opacity to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    FadeTo* clone() const override;
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

    FadeTo() = default;
    bool initWithDuration(float duration, uint8_t opacity);

protected:
    friend class FadeIn;
    friend class FadeOut;
    uint8_t _toOpacity = 0;
    uint8_t _fromOpacity = 0;
};

}  // namespace mg
