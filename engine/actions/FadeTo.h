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
    bool contains(const Action* action) const override;

    FadeTo() = default;
    ~FadeTo() override;
    bool initWithDuration(float duration, uint8_t opacity);

protected:
    // The partner of a fade-in or fade-out: retains the new partner and
    // releases the old one.
    void setReverseAction(FadeTo* action);
    // Starts on the target towards the partner's start opacity, or towards
    // opacity when there is no partner.
    void startFading(Node* target, uint8_t opacity);

    uint8_t _toOpacity = 0;
    uint8_t _fromOpacity = 0;
    FadeTo* _reverseAction = nullptr;  // retained
};

}  // namespace mg
