#pragma once
#include "engine/2d/Node.h"

namespace mg {

// A node that shows a share of a sprite; the stand-in keeps the percentage.
class ProgressTimer : public Node {
public:
    static ProgressTimer* create();

    float getPercentage() const { return _percentage; }
    // Clamped to 0 to 100.
    void setPercentage(float percentage);

protected:
    ProgressTimer() = default;

    float _percentage = 0.0f;
};

}  // namespace mg
