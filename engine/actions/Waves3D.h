/*
 * Declares a 3D grid action built either by create or by the default constructor followed by
 * initWithDuration, which take a duration, grid size, wave count and amplitude; the amplitude and
 * amplitude rate can be read and changed afterwards.
 */
#pragma once
#include "engine/actions/Grid3DAction.h"

namespace mg {

// Waves the grid's vertices up and down.
class Waves3D : public Grid3DAction {
public:
    static Waves3D* create(float duration, const Size& gridSize, unsigned int waves, float amplitude);

    float getAmplitude() const { return _amplitude; }
    void setAmplitude(float amplitude) { _amplitude = amplitude; }
    float getAmplitudeRate() const { return _amplitudeRate; }
    void setAmplitudeRate(float rate) { _amplitudeRate = rate; }

    Waves3D* clone() const override;
    void update(float time) override;

    Waves3D() = default;
    bool initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude);

protected:
    unsigned int _waves = 0;
    float _amplitude = 0.0f;
};

}  // namespace mg
