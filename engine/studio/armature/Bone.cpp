/*
 * A bone is a node that owns its tween, display manager, tween frame, world info and bone data,
 * each held through replaceRetained. Bones form a tree of child lists with weak parent links, kept
 * free of cycles and of duplicate children. applyFrame combines the bone data's rest pose with a
 * key frame to set the node's transform and, last, to switch its display.
 */
#include "engine/studio/armature/Bone.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/studio/armature/Armature.h"

namespace mgstudio {

Bone* Bone::create() {
    return mg::initAutoreleased(new Bone(), [](Bone* bone) { return bone->init(); });
}

Bone* Bone::create(const std::string& name) {
    return mg::initAutoreleased(new Bone(), [&name](Bone* bone) { return bone->init(name); });
}

Bone::Bone() {
    // Every owned object is made in the constructor, so code that runs after it finds them in
    // place.
    mg::replaceRetained(_tween, Tween::create(this));
    mg::replaceRetained(_displayManager, DisplayManager::create(this));
    mg::replaceRetained(_tweenData, FrameData::create());
    mg::replaceRetained(_worldInfo, BaseData::create());
    mg::replaceRetained(_boneData, BoneData::create());
}

Bone::~Bone() {
    // Child bones no longer follow this one.
    for (Bone* child : _childBones) child->_parentBone = nullptr;
    // Each owned object is released by replacing it with null.
    mg::replaceRetained(_boneData, nullptr);
    mg::replaceRetained(_childArmature, nullptr);
    mg::replaceRetained(_tween, nullptr);
    mg::replaceRetained(_displayManager, nullptr);
    mg::replaceRetained(_tweenData, nullptr);
    mg::replaceRetained(_worldInfo, nullptr);
}

bool Bone::init() { return init(""); }

bool Bone::init(const std::string& name) {
    if (!mg::Node::init()) return false;
    setName(name);
    // The name goes to both the node and the bone data so lookups by either agree.
    _boneData->name = name;
    return true;
}

void Bone::setBoneData(BoneData* boneData) {
    if (!boneData) return;
    mg::replaceRetained(_boneData, boneData);
    setName(boneData->name);
    setLocalZOrder(boneData->zOrder);
    // Applying no frame resets the pose to the new bone data's rest transform.
    applyFrame(nullptr);
}

void Bone::setArmature(Armature* armature) {
    _armature = armature;
    // The tween follows the armature's animation, or none when the armature is cleared.
    if (_tween) _tween->setAnimation(armature ? armature->getAnimation() : nullptr);
}

Armature* Bone::getArmature() const { return _armature.get(); }

void Bone::setChildArmature(Armature* armature) {
    if (armature) armature->setParentBone(this);
    mg::replaceRetained(_childArmature, armature);
}

void Bone::addChildBone(Bone* child) {
    // For example, if A is B's parent, B adding A is refused when the walk up from B meets A.
    if (!child || child == this || _childBones.contains(child)) return;
    // No cycles: a bone above this one cannot become its child.
    for (Bone* up = this; up; up = up->getParentBone())
        if (up == child) return;
    // The former parent may be the child's last owner.
    mg::RefHold keep(child);
    // The former parent detaches without recursion, so the child's own subtree moves with it.
    if (Bone* former = child->getParentBone()) former->removeChildBone(child, false);
    _childBones.pushBack(child);
    child->_parentBone = this;
}

void Bone::removeChildBone(Bone* child, bool recursion) {
    if (!child || !_childBones.contains(child)) return;
    mg::RefHold keep(child);
    if (recursion) {
        // The grandchildren are copied because each removal edits the child's list while it is
        // walked.
        const mg::Vector<Bone*> grandChildren = child->_childBones;
        for (Bone* grandChild : grandChildren) child->removeChildBone(grandChild, true);
    }
    child->_parentBone = nullptr;
    _childBones.eraseObject(child);
}

void Bone::setParentBone(Bone* parent) {
    // A null parent detaches the bone from its current one.
    if (parent)
        parent->addChildBone(this);
    else if (Bone* former = getParentBone())
        former->removeChildBone(this, false);
}

Bone* Bone::getParentBone() const { return _parentBone.get(); }

void Bone::removeFromParent(bool recursion) {
    if (Bone* parent = getParentBone()) parent->removeChildBone(this, recursion);
}

void Bone::applyFrame(const FrameData* frame) {
    if (!_boneData || !_tweenData) return;
    _tweenData->copy(frame);
    // Copying from null changes nothing, so a fresh FrameData resets the tween frame to the
    // defaults.
    if (!frame) _tweenData->copy(FrameData::create());
    // Offsets add and scales multiply: bone x 10 with frame x 5 gives 15, and bone scale 2 with
    // frame scale 0.5 gives 1.
    setPosition(mg::Vec2(_boneData->x + _tweenData->x, _boneData->y + _tweenData->y));
    setScaleX(_boneData->scaleX * _tweenData->scaleX);
    setScaleY(_boneData->scaleY * _tweenData->scaleY);
    setRotationSkewX(_boneData->skewX + _tweenData->skewX);
    setRotationSkewY(_boneData->skewY + _tweenData->skewY);
    // The world info takes the frame's fields, then the node's resulting position.
    _worldInfo->copy(_tweenData);
    _worldInfo->x = getPositionX();
    _worldInfo->y = getPositionY();
    _transformDirty = true;
    // Last: showing a display runs scripts that may drop the bone.
    if (frame && frame->displayIndex != _displayManager->getCurrentDisplayIndex())
        _displayManager->changeDisplayWithIndex(frame->displayIndex, false);
}

mg::Mat4 Bone::getNodeToArmatureTransform() const {
    Armature* armature = getArmature();
    const mg::Mat4 world = getNodeToWorldTransform();
    // Without an armature the bone's world transform is returned unchanged.
    return armature ? armature->getWorldToNodeTransform() * world : world;
}

void Bone::setBlendFunc(const mg::BlendFunc& blendFunc) {
    // An equal blend function is ignored, so it does not mark the blend dirty.
    if (_blendFunc.src == blendFunc.src && _blendFunc.dst == blendFunc.dst) return;
    _blendFunc = blendFunc;
    _blendDirty = true;
}

void Bone::updateColor() {
    if (mg::Node* shown = getDisplayRenderNode()) {
        shown->setColor(getDisplayedColor());
        shown->setOpacity(getDisplayedOpacity());
    }
}

void Bone::updateZOrder() {
    // The bone's z order is added to the frame's: 2 plus 1 gives 3.
    if (_boneData) setLocalZOrder(_boneData->zOrder + _tweenData->zOrder);
}

}  // namespace mgstudio
