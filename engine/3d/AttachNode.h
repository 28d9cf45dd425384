#pragma once
#include "engine/2d/nodes/Node.h"
#include "engine/3d/Bone3D.h"
#include "engine/base/WeakPtr.h"

namespace mg {

// A node that follows a bone of a 3D sprite: followBone gives it the bone's
// translation and rotation from the model. Its children move with the bone.
class AttachNode : public Node {
public:
    // A null bone makes a node that follows nothing.
    static AttachNode* create(Bone3D* attachBone);

    Bone3D* getAttachBone() const { return _attachBone.get(); }
    void followBone();

protected:
    AttachNode() = default;
    WeakPtr<Bone3D> _attachBone;
};

}  // namespace mg
