/*
 * Declares the liquid grid action, whose wave count is fixed by create or initWithDuration while
 * the amplitude and its rate can be changed between updates.
 */
#pragma once
#include "engine/actions/Grid3DAction.h"

namespace mg {

// Waves the inner vertices sideways like a liquid surface.
class Liquid : public Grid3DAction {
public:
    static Liquid* create(float duration, const Size& gridSize, unsigned int waves, float amplitude);

    float getAmplitude() const { return _amplitude; }
    void setAmplitude(float amplitude) { _amplitude = amplitude; }
    float getAmplitudeRate() const { return _amplitudeRate; }
    void setAmplitudeRate(float rate) { _amplitudeRate = rate; }

    Liquid* clone() const override;
    void update(float time) override;

    Liquid() = default;
    bool initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude);

protected:
    // Passed to wavePhase with the update time; the amplitude rate multiplies _amplitude in every
    // offset.
    unsigned int _waves = 0;
    float _amplitude = 0.0f;
};

}  // namespace mg
