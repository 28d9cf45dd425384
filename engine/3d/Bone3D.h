#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/math/Mat4.h"

namespace mg {

// One bone of a skeleton: its pose (translation, rotation and scale from its
// parent), the rest pose it starts in, and its transform from the model,
// computed by updateWorldMat.
class Bone3D : public Ref {
public:
    struct Pose {
        Vec3 translation;
        Quaternion rotation;
        Vec3 scale = Vec3(1.0f, 1.0f, 1.0f);
    };

    static Bone3D* create(const std::string& name, const Pose& rest);

    const std::string& getName() const { return _name; }
    Bone3D* getParentBone() const { return _parent; }
    const Vector<Bone3D*>& getChildBones() const { return _children; }
    void addChildBone(Bone3D* child);

    const Pose& getRestPose() const { return _rest; }
    const Pose& getPose() const { return _pose; }
    void setPose(const Pose& pose) { _pose = pose; }
    // The transform from the model, as of the last updateWorldMat.
    const Mat4& getWorldMat() const { return _world; }
    // This bone's and its children's, from the parent's.
    void updateWorldMat();

private:
    Bone3D() = default;
    std::string _name;
    Bone3D* _parent = nullptr;  // the parent holds its children
    Vector<Bone3D*> _children;
    Pose _rest, _pose;
    Mat4 _world;
};

}  // namespace mg
