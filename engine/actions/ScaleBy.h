/*
 * Declares ScaleBy as a ScaleTo whose inherited end-scale fields hold multiplying factors, which
 * are turned into deltas when the action starts.
 */
#pragma once
#include "engine/actions/ScaleTo.h"

namespace mg {

// Scales the target by the given factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float s);
    static ScaleBy* create(float duration, float sx, float sy);
    static ScaleBy* create(float duration, float sx, float sy, float sz);

    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

    ScaleBy() = default;
};

}  // namespace mg
