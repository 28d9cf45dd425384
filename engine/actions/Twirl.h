/*
 * Declares a twirl action holding the centre position, the twirl count and the amplitude; the
 * inherited _amplitudeRate scales that amplitude in update.
 */
#pragma once
#include "engine/actions/Grid3DAction.h"

namespace mg {

// Twirls the picture around a position.
class Twirl : public Grid3DAction {
public:
    static Twirl* create(float duration, const Size& gridSize, Vec2 position, unsigned int twirls, float amplitude);

    const Vec2& getPosition() const { return _position; }
    void setPosition(const Vec2& position) { _position = position; }
    float getAmplitude() const { return _amplitude; }
    void setAmplitude(float amplitude) { _amplitude = amplitude; }
    float getAmplitudeRate() const { return _amplitudeRate; }
    void setAmplitudeRate(float rate) { _amplitudeRate = rate; }

    Twirl* clone() const override;
    void update(float time) override;

    Twirl() = default;
    bool initWithDuration(float duration, const Size& gridSize, Vec2 position, unsigned int twirls, float amplitude);

protected:
    // Centre of the rotation, in the same coordinates as the grid vertices.
    Vec2 _position;
    // Passed with the time to wavePhase in update.
    unsigned int _twirls = 0;
    float _amplitude = 0.0f;
};

}  // namespace mg
