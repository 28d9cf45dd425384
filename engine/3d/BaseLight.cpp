#include "engine/3d/BaseLight.h"

#include "engine/math/Quaternion.h"

namespace mg {

void BaseLight::setRotationFromDirection(const Vec3& direction) {
    Quaternion turn;
    // Straight up or down the y axis, z serves as up.
    if (Quaternion::createFacing(direction, Vec3::UNIT_Y, &turn) ||
        Quaternion::createFacing(direction, Vec3::UNIT_Z, &turn))
        setRotationQuat(turn);
}

Vec3 BaseLight::getDirectionOfNode() const {
    const Mat4& m = getNodeToParentTransform();
    return Vec3(-m.m[8], -m.m[9], -m.m[10]);
}

Vec3 BaseLight::getDirectionOfNodeInWorld() const {
    const Mat4 m = getNodeToWorldTransform();
    return Vec3(-m.m[8], -m.m[9], -m.m[10]);
}

}  // namespace mg
