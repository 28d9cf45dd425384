/*
 * Declares a waves action with a wave count, an amplitude and two axis flags; update scales the
 * amplitude by the inherited _amplitudeRate.
 */
#pragma once
#include "engine/actions/Grid3DAction.h"

namespace mg {

// Waves the vertices sideways: horizontally, vertically or both.
class Waves : public Grid3DAction {
public:
    static Waves* create(float duration, const Size& gridSize, unsigned int waves, float amplitude, bool horizontal,
                         bool vertical);

    float getAmplitude() const { return _amplitude; }
    void setAmplitude(float amplitude) { _amplitude = amplitude; }
    float getAmplitudeRate() const { return _amplitudeRate; }
    void setAmplitudeRate(float rate) { _amplitudeRate = rate; }

    Waves* clone() const override;
    void update(float time) override;

    Waves() = default;
    bool initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude,
                          bool horizontal, bool vertical);

protected:
    unsigned int _waves = 0;
    float _amplitude = 0.0f;
    // _vertical enables the x shift, driven by y; _horizontal enables the y shift, driven by x.
    bool _vertical = false;
    bool _horizontal = false;
};

}  // namespace mg
