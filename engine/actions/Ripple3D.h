/*
 * Declares the ripple grid action and its settings. update reads position, amplitude and the
 * amplitude rate on each step, so the setters take effect while the action runs.
 */
#pragma once
#include "engine/actions/Grid3DAction.h"

namespace mg {

// Ripples spreading from a position within a radius.
class Ripple3D : public Grid3DAction {
public:
    static Ripple3D* create(float duration, const Size& gridSize, const Vec2& position, float radius,
                            unsigned int waves, float amplitude);

    const Vec2& getPosition() const { return _position; }
    void setPosition(const Vec2& position) { _position = position; }
    float getAmplitude() const { return _amplitude; }
    void setAmplitude(float amplitude) { _amplitude = amplitude; }
    float getAmplitudeRate() const { return _amplitudeRate; }
    // Sets the inherited rate that update multiplies into every displacement.
    void setAmplitudeRate(float rate) { _amplitudeRate = rate; }

    Ripple3D* clone() const override;
    void update(float time) override;

    Ripple3D() = default;
    bool initWithDuration(float duration, const Size& gridSize, const Vec2& position, float radius,
                          unsigned int waves, float amplitude);

protected:
    Vec2 _position;
    // Distance is never negative, so a radius of 0 moves no vertex.
    float _radius = 0.0f;
    // Passed with the time to wavePhase to get the shared phase.
    unsigned int _waves = 0;
    float _amplitude = 0.0f;
};

}  // namespace mg
