/*
 * Declares ScaleTo, which keeps start, end and delta scales per axis. The start and delta fields
 * are filled when the action starts and read by update.
 */
#pragma once
#include "engine/actions/ActionInterval.h"

namespace mg {

// Scales the target to the given x, y and z scales.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float s);
    static ScaleTo* create(float duration, float sx, float sy);
    static ScaleTo* create(float duration, float sx, float sy, float sz);

    ScaleTo* clone() const override;
    ScaleTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

    ScaleTo() = default;
    bool initWithDuration(float duration, float sx, float sy, float sz);

protected:
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _scaleZ = 1.0f;
    // Captured from the target in startWithTarget.
    float _startScaleX = 1.0f;
    float _startScaleY = 1.0f;
    float _startScaleZ = 1.0f;
    // Destination scales; in ScaleBy these hold the multiplying factors instead.
    float _endScaleX = 1.0f;
    float _endScaleY = 1.0f;
    float _endScaleZ = 1.0f;
    // end minus start for ScaleTo, or start times (factor - 1) for ScaleBy; update scales these by
    // progress.
    float _deltaX = 0.0f;
    float _deltaY = 0.0f;
    float _deltaZ = 0.0f;
};

}  // namespace mg
