/*
 * Implements the easing curves as plain functions of the elapsed fraction; several in-out curves
 * are built by inOut from their ease-in curve, and the bounce curves share bounceTime.
 */
#include "engine/actions/TweenFunction.h"

#include <cmath>

namespace mg {
namespace tweenfunc {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;
constexpr float kOvershoot = 1.70158f;

// Four parabolas with coefficient 7.5625 (2.75 squared): the first rise, then three smaller
// bounces; at time 1 the last piece gives 0.015625 + 0.984375 = 1.
float bounceTime(float time) {
    if (time < 1 / 2.75f) return 7.5625f * time * time;
    if (time < 2 / 2.75f) {
        time -= 1.5f / 2.75f;
        return 7.5625f * time * time + 0.75f;
    }
    if (time < 2.5f / 2.75f) {
        time -= 2.25f / 2.75f;
        return 7.5625f * time * time + 0.9375f;
    }
    time -= 2.625f / 2.75f;
    return 7.5625f * time * time + 0.984375f;
}

// In-out from an ease-in curve: the first half eases in, the second mirrors it.
template <class In>
float inOut(float time, In in) {
    // At time 0.25 the result is half of in(0.5); at 0.75 it is 1 minus half of in(0.5), so the
    // halves meet at 0.5 and mirror each other.
    return time < 0.5f ? in(time * 2) / 2 : 1 - in(2 - time * 2) / 2;
}

}  // namespace

float linear(float time) { return time; }

float easeIn(float time, float rate) { return std::pow(time, rate); }
// The 1/rate power inverts easeIn: with rate 2, time 0.25 gives 0.5.
float easeOut(float time, float rate) { return std::pow(time, 1 / rate); }
float easeInOut(float time, float rate) {
    return inOut(time, [rate](float t) { return std::pow(t, rate); });
}

float sineEaseIn(float time) { return 1 - std::cos(time * kHalfPi); }
float sineEaseOut(float time) { return std::sin(time * kHalfPi); }
// Half of 1 - cos(pi * time): 0 at 0, 0.5 at 0.5, 1 at 1.
float sineEaseInOut(float time) { return -0.5f * (std::cos(kPi * time) - 1); }

float quadraticIn(float time) { return time * time; }
float quadraticOut(float time) { return -time * (time - 2); }
float quadraticInOut(float time) { return inOut(time, quadraticIn); }

float cubicEaseIn(float time) { return time * time * time; }
float cubicEaseOut(float time) {
    time -= 1;
    return time * time * time + 1;
}
float cubicEaseInOut(float time) { return inOut(time, cubicEaseIn); }

float quartEaseIn(float time) { return time * time * time * time; }
float quartEaseOut(float time) {
    time -= 1;
    return 1 - time * time * time * time;
}
float quartEaseInOut(float time) { return inOut(time, quartEaseIn); }

float quintEaseIn(float time) { return time * time * time * time * time; }
float quintEaseOut(float time) {
    time -= 1;
    return time * time * time * time * time + 1;
}
float quintEaseInOut(float time) { return inOut(time, quintEaseIn); }

// 2^(10(t-1)) is 1/1024 at time 0, so 0 is returned directly to start exactly at 0.
float expoEaseIn(float time) { return time == 0 ? 0 : std::pow(2.0f, 10 * (time - 1)); }
float expoEaseOut(float time) { return time == 1 ? 1 : 1 - std::pow(2.0f, -10 * time); }
float expoEaseInOut(float time) {
    // The ends are returned exactly because the power pieces give about 0.0005 at 0 and 0.9995 at
    // 1.
    if (time == 0 || time == 1) return time;
    return time < 0.5f ? 0.5f * std::pow(2.0f, 10 * (time * 2 - 1)) : 0.5f * (2 - std::pow(2.0f, -10 * (time * 2 - 1)));
}

float circEaseIn(float time) { return 1 - std::sqrt(1 - time * time); }
float circEaseOut(float time) {
    time -= 1;
    return std::sqrt(1 - time * time);
}
float circEaseInOut(float time) { return inOut(time, circEaseIn); }

float elasticEaseIn(float time, float period) {
    if (time == 0 || time == 1) return time;
    // s, a quarter period, puts the sine at -1 when the shifted time is 0, so the value reaches 1
    // at the end.
    const float s = period / 4;
    time -= 1;
    return -std::pow(2.0f, 10 * time) * std::sin((time - s) * kTwoPi / period);
}
float elasticEaseOut(float time, float period) {
    if (time == 0 || time == 1) return time;
    const float s = period / 4;
    return std::pow(2.0f, -10 * time) * std::sin((time - s) * kTwoPi / period) + 1;
}
float elasticEaseInOut(float time, float period) {
    if (time == 0 || time == 1) return time;
    // Only the in-out curve replaces a zero period, here with 0.3 * 1.5 = 0.45.
    if (period == 0) period = 0.3f * 1.5f;
    const float s = period / 4;
    time = time * 2 - 1;
    if (time < 0) return -0.5f * std::pow(2.0f, 10 * time) * std::sin((time - s) * kTwoPi / period);
    return std::pow(2.0f, -10 * time) * std::sin((time - s) * kTwoPi / period) * 0.5f + 1;
}

float backEaseIn(float time) { return time * time * ((kOvershoot + 1) * time - kOvershoot); }
float backEaseOut(float time) {
    time -= 1;
    return time * time * ((kOvershoot + 1) * time + kOvershoot) + 1;
}
// The overshoot is scaled by 1.525; each half is the back ease-in or ease-out with that overshoot,
// squeezed into half the time and half the change.
float backEaseInOut(float time) {
    const float overshoot = kOvershoot * 1.525f;
    time *= 2;
    if (time < 1) return time * time * ((overshoot + 1) * time - overshoot) / 2;
    time -= 2;
    return time * time * ((overshoot + 1) * time + overshoot) / 2 + 1;
}

float bounceEaseIn(float time) { return 1 - bounceTime(1 - time); }
float bounceEaseOut(float time) { return bounceTime(time); }
float bounceEaseInOut(float time) { return inOut(time, bounceEaseIn); }

float bezieratFunction(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    // In Bernstein form, t = 0 gives a and t = 1 gives d, while b and c pull the curve between
    // them.
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace tweenfunc
}  // namespace mg
