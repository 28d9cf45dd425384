/*
 * Reads and writes the angles rotate actions turn, and works out the short way round between two
 * angles.
 */
#include "engine/actions/Angles.h"

#include <cmath>

#include "engine/2d/nodes/Node.h"

namespace mg {

Vec3 getRotationAngles(const Node* node, bool is3D) {
    return is3D ? node->getRotation3D() : Vec3(node->getRotationSkewX(), node->getRotationSkewY(), 0);
}

void setRotationAngles(Node* node, bool is3D, const Vec3& angles) {
    if (is3D) {
        node->setRotation3D(angles);
    } else {
        node->setRotationSkewX(angles.x);
        node->setRotationSkewY(angles.y);
    }
}

void shortestTurn(float& start, float& delta, float end, float period) {
    // fmod keeps the sign of start: −400 with period 360 becomes −40.
    start = std::fmod(start, period);
    delta = end - start;
    // The fold uses 360 whatever period is: start 350, end 10 gives −340, folded to +20.
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
}

}  // namespace mg
