/*
 * Creates nodes that copy a bone's model-space position and rotation. The bone is held through a
 * WeakPtr, and followBone does nothing once that yields null. create places the node once; later
 * bone moves need another followBone.
 */
#include "engine/3d/AttachNode.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

AttachNode* AttachNode::create(Bone3D* attachBone) {
    return initAutoreleased(new AttachNode(), [&](AttachNode* node) {
        if (!node->init()) return false;
        node->_attachBone = attachBone;
        node->followBone();
        return true;
    });
}

void AttachNode::followBone() {
    Bone3D* bone = _attachBone.get();
    if (!bone) return;
    Vec3 translation;
    bone->getWorldMat().getTranslation(&translation);
    setPosition3D(translation);
    Quaternion rotation;
    if (bone->getWorldMat().getRotation(&rotation)) setRotationQuat(rotation);  // none for a scale of 0
}

}  // namespace mg
