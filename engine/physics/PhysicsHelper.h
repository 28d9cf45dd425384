#pragma once
// Conversions between the engine's geometry and the solver's, and the checks
// every value passes before it reaches the solver (which aborts on bad input).
#include <chipmunk/chipmunk.h>

#include <cmath>
#include <typeinfo>

#include "engine/base/Macros.h"
#include "engine/base/ScriptSupport.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsMaterial.h"

namespace mg {
namespace physics {

// Positions, velocities and forces stay within this magnitude, so that
// integrating them can never overflow.
constexpr double kMaxMagnitude = 1e15;
// Point lists longer than these are refused before anything is allocated.
constexpr int kMaxPolygonPoints = 4096;
constexpr int kMaxEdgePoints = 65536;

inline cpVect toCp(const Vec2& v) { return cpv(v.x, v.y); }
inline Vec2 toVec2(cpVect v) { return Vec2(static_cast<float>(v.x), static_cast<float>(v.y)); }

inline bool finite(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxMagnitude; }
inline bool finite(const Vec2& v) { return finite(v.x) && finite(v.y); }
inline bool finite(cpVect v) { return finite(v.x) && finite(v.y); }
inline bool positive(double v) { return finite(v) && v > 0.0; }
inline bool nonNegative(double v) { return finite(v) && v >= 0.0; }
inline bool validSize(const Size& s) { return positive(s.width) && positive(s.height); }
inline bool validMaterial(const PhysicsMaterial& m) {
    return nonNegative(m.density) && nonNegative(m.restitution) && nonNegative(m.friction);
}
// A point list of count points, each finite, with count in [least, most].
inline bool validPoints(const Vec2* points, int count, int least, int most) {
    if (!points || count < least || count > most) return false;
    for (int i = 0; i < count; ++i)
        if (!finite(points[i])) return false;
    return true;
}

constexpr float kRadiansToDegrees = 57.29577951308232f;

// Sets a value of a solver constraint when it is valid; else an assertion
// fails with message.
template <class Set>
void setPoint(cpConstraint* constraint, Set set, const Vec2& point, const char* message) {
    MG_ASSERT_RETURN(finite(point), message);
    set(constraint, toCp(point));
}
template <class Set>
void setNumber(cpConstraint* constraint, Set set, float value, bool valid, const char* message) {
    MG_ASSERT_RETURN(valid, message);
    set(constraint, value);
}

// Clears what scripts hold of an object that is not reference counted and is
// being destroyed.
inline void dropFromScripts(void* object, const std::type_info& type) {
    if (auto* engine = ScriptEngineManager::getInstance()->getScriptEngine()) engine->dropPlainObject(object, type);
}

}  // namespace physics
}  // namespace mg
