#pragma once
#include "engine/math/Vec3.h"

namespace mg {
class Node;

// The angles (degrees) that RotateBy and RotateTo turn: the node's three
// rotation angles in 3D, else its x and y rotation skews with z 0.
Vec3 getRotationAngles(const Node* node, bool is3D);
void setRotationAngles(Node* node, bool is3D, const Vec3& angles);

// Brings start into (-period, period) and sets delta to the turn from there
// to end the short way round (at most 180 degrees either way).
void shortestTurn(float& start, float& delta, float end, float period);

}  // namespace mg
