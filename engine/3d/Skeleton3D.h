#pragma once
#include <string>

#include "engine/3d/Bone3D.h"
#include "engine/base/WeakPtr.h"

namespace mg {
struct ObjModel;

// The bones of a 3D sprite, in the model's order, and the action that poses
// them now (see Animate3D).
class Skeleton3D : public Ref {
public:
    // Null for a model without bones.
    static Skeleton3D* create(const ObjModel& model);

    Bone3D* getBoneByName(const std::string& name) const;
    Bone3D* getBoneByIndex(unsigned int index) const;
    ssize_t getBoneCount() const { return _bones.size(); }
    // -1 for a bone of another skeleton or none.
    int getBoneIndex(Bone3D* bone) const;
    Bone3D* getRootBone(int index) const;
    ssize_t getRootCount() const { return _roots.size(); }
    // Every bone's transform from the model, from its pose.
    void updateBoneMatrix();

    // The one action that may pose the bones: the last one started on them.
    Ref* getDriver() const { return _driver.get(); }
    void setDriver(Ref* driver) { _driver = driver; }

protected:
    Skeleton3D() = default;
    Vector<Bone3D*> _bones;
    Vector<Bone3D*> _roots;
    WeakPtr<Ref> _driver;
};

}  // namespace mg
