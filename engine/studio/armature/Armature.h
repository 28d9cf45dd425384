#pragma once
#include <set>
#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Map.h"
#include "engine/base/WeakPtr.h"
#include "engine/studio/armature/ArmatureAnimation.h"
#include "engine/studio/armature/ArmatureData.h"
#include "engine/studio/armature/BatchNode.h"
#include "engine/studio/armature/Bone.h"

namespace mgstudio {

// A skeleton: the bones of its armature data as child nodes, linked in a bone
// tree, each showing its first display, and the animation that moves them
// while the armature runs. The parent bone and the batch node are weak.
class Armature : public mg::Node {
public:
    static Armature* create();
    // The armature of that name in the data manager; an empty armature of
    // that name when the manager has none.
    static Armature* create(const std::string& name);
    static Armature* create(const std::string& name, Bone* parentBone);
    Armature() = default;
    ~Armature() override;

    bool init() override;
    virtual bool init(const std::string& name);
    virtual bool init(const std::string& name, Bone* parentBone);

    // Adds a bone under its name, below the bone parentName when there is one.
    void addBone(Bone* bone, const std::string& parentName);
    Bone* getBone(const std::string& name) const { return _boneDic.at(name); }
    // recursion: the bone's child bones leave it too.
    void removeBone(Bone* bone, bool recursion);
    void changeBoneParent(Bone* bone, const std::string& parentName);
    const mg::Map<std::string, Bone*>& getBoneDic() const { return _boneDic; }
    // The topmost bone whose display holds the world point, or null.
    Bone* getBoneAtPoint(float x, float y) const;

    void setAnimation(ArmatureAnimation* animation);
    ArmatureAnimation* getAnimation() const { return _animation; }
    void setArmatureData(ArmatureData* armatureData);
    ArmatureData* getArmatureData() const { return _armatureData; }
    void setParentBone(Bone* parentBone) { _parentBone = parentBone; }
    Bone* getParentBone() const { return _parentBone.get(); }
    void setBatchNode(BatchNode* batchNode) { _batchNode = batchNode; }
    BatchNode* getBatchNode() const { return _batchNode.get(); }
    void setVersion(float version) { _version = version; }
    float getVersion() const { return _version; }
    bool getArmatureTransformDirty() const { return _transformDirty; }
    // The offset that puts the lower left corner of the bones' displays at
    // the armature's origin.
    void updateOffsetPoint();
    const mg::Vec2& getOffsetPoints() const { return _offsetPoint; }
    void setBlendFunc(const mg::BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const mg::BlendFunc& getBlendFunc() const { return _blendFunc; }

    void update(float dt) override;

private:
    Bone* createBone(const std::string& boneName, std::set<std::string>& making);

    mg::Map<std::string, Bone*> _boneDic;
    ArmatureAnimation* _animation = nullptr;  // retained
    ArmatureData* _armatureData = nullptr;    // retained
    mg::WeakPtr<Bone> _parentBone;
    mg::WeakPtr<BatchNode> _batchNode;
    float _version = 0;
    bool _transformDirty = true;
    mg::Vec2 _offsetPoint;
    mg::BlendFunc _blendFunc = mg::BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace mgstudio
