/*
 * Keeps one Point per Op in a file-level array indexed by the enum's value. arm replaces any
 * earlier state for that op. trigger counts down the skips before it fires once.
 */
#include "desktop/FailPoint.h"

#include "desktop/SystemError.h"

namespace desktop {
namespace {
struct Point {
    bool armed = false;
    unsigned skip = 0;
    uint32_t error = 0;
};
Point g_points[static_cast<int>(FailPoint::Op::Count)];
}  // namespace

void FailPoint::arm(Op op, uint32_t errorCode, unsigned skip) {
    g_points[static_cast<int>(op)] = Point{true, skip, errorCode};
}

void FailPoint::disarm(Op op) { g_points[static_cast<int>(op)] = Point{}; }

void FailPoint::reset() {
    for (auto& p : g_points) p = Point{};
}

bool FailPoint::trigger(Op op) {
    Point& p = g_points[static_cast<int>(op)];
    if (!p.armed) return false;
    // For example, armed with skip 2, the first two triggers return false and the third sets the
    // error and returns true.
    if (p.skip > 0) {
        --p.skip;
        return false;
    }
    setLastError(p.error);
    // Disarms after firing, so only one call fails.
    p = Point{};
    return true;
}

}  // namespace desktop
