/*
 * Declares a tiled effect whose tiles jump along z. Its amplitude and the rate that scales it can
 * be read and set.
 */
#pragma once
#include "engine/actions/TiledGrid3DAction.h"

namespace mg {

// Jumps the tiles up and down, neighbours in turn.
class JumpTiles3D : public TiledGrid3DAction {
public:
    static JumpTiles3D* create(float duration, const Size& gridSize, unsigned int numberOfJumps, float amplitude);

    float getAmplitude() const { return _amplitude; }
    void setAmplitude(float amplitude) { _amplitude = amplitude; }
    // Update multiplies the amplitude by this rate.
    float getAmplitudeRate() const { return _amplitudeRate; }
    void setAmplitudeRate(float rate) { _amplitudeRate = rate; }

    JumpTiles3D* clone() const override;
    void update(float time) override;

    JumpTiles3D() = default;
    bool initWithDuration(float duration, const Size& gridSize, unsigned int numberOfJumps, float amplitude);

protected:
    // The number of full sine periods over the action's duration.
    unsigned int _jumps = 0;
    float _amplitude = 0.0f;
};

}  // namespace mg
