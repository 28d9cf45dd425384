#pragma once
#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Vector.h"
#include "engine/base/WeakPtr.h"
#include "engine/studio/armature/BaseData.h"
#include "engine/studio/armature/BoneData.h"
#include "engine/studio/armature/ColliderDetector.h"
#include "engine/studio/armature/DisplayManager.h"
#include "engine/studio/armature/FrameData.h"
#include "engine/studio/armature/Tween.h"

namespace mgstudio {
class Armature;

// A bone of an armature: a node at its rest transform, moved by its tween,
// showing one display of its display manager. Child bones follow their
// parent in the bone tree; the armature and the parent bone are weak.
class Bone : public mg::Node {
public:
    static Bone* create();
    static Bone* create(const std::string& name);
    // A bone has its tween, display manager and data from the start, also
    // when made by "new" without init.
    Bone();
    ~Bone() override;

    bool init() override;
    virtual bool init(const std::string& name);

    void setBoneData(BoneData* boneData);
    BoneData* getBoneData() const { return _boneData; }
    void setArmature(Armature* armature);
    Armature* getArmature() const;
    // The armature this bone shows as its display, retained.
    void setChildArmature(Armature* armature);
    Armature* getChildArmature() const { return _childArmature; }

    // The bone tree: a child bone leaves its former parent.
    void addChildBone(Bone* child);
    // recursion: the child's own child bones leave it too.
    void removeChildBone(Bone* child, bool recursion);
    const mg::Vector<Bone*>& getChildBones() const { return _childBones; }
    void setParentBone(Bone* parent);
    Bone* getParentBone() const;
    // Leaves the parent bone.
    using mg::Node::removeFromParent;
    void removeFromParent(bool recursion);

    void addDisplay(DisplayData* displayData, int index) { _displayManager->addDisplay(displayData, index); }
    void addDisplay(mg::Node* display, int index) { _displayManager->addDisplay(display, index); }
    void removeDisplay(int index) { _displayManager->removeDisplay(index); }
    void changeDisplayWithIndex(int index, bool force) { _displayManager->changeDisplayWithIndex(index, force); }
    void changeDisplayWithName(const std::string& name, bool force) {
        _displayManager->changeDisplayWithName(name, force);
    }
    DisplayManager* getDisplayManager() const { return _displayManager; }
    mg::Node* getDisplayRenderNode() const { return _displayManager->getDisplayRenderNode(); }
    int getDisplayRenderNodeType() const { return _displayManager->getDisplayRenderNodeType(); }
    ColliderDetector* getColliderDetector() const { return nullptr; }

    // Sets the bone to its rest transform moved by a key frame's values.
    void applyFrame(const FrameData* frame);
    Tween* getTween() const { return _tween; }
    FrameData* getTweenData() const { return _tweenData; }
    BaseData* getWorldInfo() const { return _worldInfo; }
    mg::Mat4 getNodeToArmatureTransform() const;

    void setBlendFunc(const mg::BlendFunc& blendFunc);
    const mg::BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendDirty(bool dirty) { _blendDirty = dirty; }
    bool isBlendDirty() const { return _blendDirty; }
    void setTransformDirty(bool dirty) { _transformDirty = dirty; }
    bool isTransformDirty() const { return _transformDirty; }
    void updateColor();
    void updateZOrder();

    virtual void setIgnoreMovementBoneData(bool ignore) { _ignoreMovementBoneData = ignore; }
    virtual bool getIgnoreMovementBoneData() const { return _ignoreMovementBoneData; }
    bool isIgnoreMovementBoneData() const { return _ignoreMovementBoneData; }

protected:
    BoneData* _boneData = nullptr;        // retained
    Armature* _childArmature = nullptr;   // retained
    mg::WeakPtr<Armature> _armature;
    mg::WeakPtr<Bone> _parentBone;
    mg::Vector<Bone*> _childBones;
    Tween* _tween = nullptr;              // retained
    DisplayManager* _displayManager = nullptr;  // retained
    FrameData* _tweenData = nullptr;      // retained
    BaseData* _worldInfo = nullptr;       // retained
    mg::BlendFunc _blendFunc = mg::BlendFunc::ALPHA_PREMULTIPLIED;
    bool _blendDirty = false;
    bool _transformDirty = true;
    bool _ignoreMovementBoneData = false;
};

}  // namespace mgstudio
