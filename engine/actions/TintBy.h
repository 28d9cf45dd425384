/*
 * Declares a tint-by action whose deltas and recorded start colour are int16_t, so deltas can be
 * negative and larger than 255, and reverse can negate them.
 */
#pragma once
#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace mg {

// Tints the target's colour by signed deltas per component.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

    TintBy() = default;
    bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

protected:
    int16_t _deltaR = 0;
    int16_t _deltaG = 0;
    int16_t _deltaB = 0;
    // Start colour components, set in startWithTarget and read by update.
    int16_t _fromR = 0;
    int16_t _fromG = 0;
    int16_t _fromB = 0;
};

}  // namespace mg
