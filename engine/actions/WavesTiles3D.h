/*
 * Declares the tile-waving action: create, or the default constructor then initWithDuration, sets
 * duration, grid size, wave count and amplitude, and update moves the tiles each step; because
 * update reads the amplitude and its rate on every call, both stay adjustable.
 */
#pragma once
#include "engine/actions/TiledGrid3DAction.h"

namespace mg {

// Waves the tiles up and down.
class WavesTiles3D : public TiledGrid3DAction {
public:
    static WavesTiles3D* create(float duration, const Size& gridSize, unsigned int waves, float amplitude);

    float getAmplitude() const { return _amplitude; }
    void setAmplitude(float amplitude) { _amplitude = amplitude; }
    float getAmplitudeRate() const { return _amplitudeRate; }
    void setAmplitudeRate(float rate) { _amplitudeRate = rate; }

    WavesTiles3D* clone() const override;
    void update(float time) override;

    WavesTiles3D() = default;
    bool initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude);

protected:
    unsigned int _waves = 0;
    float _amplitude = 0.0f;
};

}  // namespace mg
