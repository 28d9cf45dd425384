/*
 * Builds bones that start posed at rest and keeps them in a tree whose world matrices are
 * recomputed from the top down. updateWorldMat composes translation, rotation, then scale, and
 * prefixes the parent's stored world matrix. It must therefore run from a root or after the parent
 * is up to date; setPose alone leaves the matrix unchanged.
 */
#include "engine/3d/Bone3D.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

Bone3D* Bone3D::create(const std::string& name, const Pose& rest) {
    return initAutoreleased(new Bone3D(), [&](Bone3D* bone) {
        bone->_name = name;
        bone->_rest = bone->_pose = rest;
        bone->updateWorldMat();
        return true;
    });
}

void Bone3D::addChildBone(Bone3D* child) {
    // A null bone or one that already has a parent is refused, so each bone has at most one
    // parent.
    if (!child || child->_parent) return;
    child->_parent = this;
    _children.pushBack(child);
}

void Bone3D::updateWorldMat() {
    Mat4 translation, rotation, scale;
    Mat4::createTranslation(_pose.translation, &translation);
    Mat4::createRotation(_pose.rotation, &rotation);
    Mat4::createScale(_pose.scale, &scale);
    _world = translation * rotation * scale;
    if (_parent) _world = _parent->_world * _world;
    for (Bone3D* child : _children) child->updateWorldMat();
}

}  // namespace mg
