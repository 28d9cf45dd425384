#pragma once
#include "engine/math/Vec2.h"

namespace mg {

// The contact points of two touching shapes.
struct PhysicsContactData {
    static const int POINT_MAX = 4;
    Vec2 points[POINT_MAX];
    int count = 0;
    Vec2 normal;
};

}  // namespace mg
