/*
 * Builds a skeleton from an ObjModel's bones and answers lookups by name, index and root. Bones
 * are created in the model's order and linked to their parents. World matrices are then computed
 * from the roots.
 */
#include "engine/3d/Skeleton3D.h"

#include "engine/3d/ObjModel.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

Skeleton3D* Skeleton3D::create(const ObjModel& model) {
    if (model.bones.empty()) return nullptr;
    return initAutoreleased(new Skeleton3D(), [&](Skeleton3D* skeleton) {
        for (const ObjModel::BoneData& data : model.bones) {
            Bone3D::Pose rest;
            rest.translation = Vec3(data.translation[0], data.translation[1], data.translation[2]);
            Bone3D* bone = Bone3D::create(data.name, rest);
            skeleton->_bones.pushBack(bone);
            // A parent always precedes its child in the model's list, so its bone is already in
            // _bones at that index.
            if (data.parent < 0)
                skeleton->_roots.pushBack(bone);
            else
                skeleton->_bones.at(data.parent)->addChildBone(bone);
        }
        skeleton->updateBoneMatrix();
        return true;
    });
}

Bone3D* Skeleton3D::getBoneByName(const std::string& name) const {
    // Bone names in a model are unique, so the first match is the only one.
    for (Bone3D* bone : _bones)
        if (bone->getName() == name) return bone;
    return nullptr;
}

Bone3D* Skeleton3D::getBoneByIndex(unsigned int index) const {
    // An index past the end gives null rather than a failing lookup.
    return static_cast<ssize_t>(index) < _bones.size() ? _bones.at(static_cast<ssize_t>(index)) : nullptr;
}

int Skeleton3D::getBoneIndex(Bone3D* bone) const {
    for (ssize_t i = 0; i < _bones.size(); ++i)
        if (_bones.at(i) == bone) return static_cast<int>(i);
    return -1;
}

Bone3D* Skeleton3D::getRootBone(int index) const {
    return index >= 0 && index < _roots.size() ? _roots.at(index) : nullptr;
}

void Skeleton3D::updateBoneMatrix() {
    for (Bone3D* root : _roots) root->updateWorldMat();
}

}  // namespace mg
