/*
 * Builds an armature node from the armature data the data manager holds under its name. init drops
 * any old bones, gives the armature a new animation with that name's animation data, and creates
 * each bone after its parent so the bone tree links as it goes. Bones are filed by name and are
 * also child nodes. update drives the animation each frame. The armature data and the animation
 * are retained here.
 */
#include "engine/studio/armature/Armature.h"

#include <algorithm>
#include <limits>

#include "engine/base/InitAutoreleased.h"
#include "engine/base/RefHold.h"
#include "engine/studio/armature/ArmatureDataManager.h"

namespace mgstudio {
namespace {

// Armatures shown by bones of armatures being built: a data file whose
// armature shows itself ends here.
int nesting = 0;
// Past this depth an armature is made with no bones at all instead of building deeper.
constexpr int kMaxNesting = 8;

}  // namespace

Armature* Armature::create() {
    return mg::initAutoreleased(new Armature(), [](Armature* armature) { return armature->init(); });
}

Armature* Armature::create(const std::string& name) {
    return mg::initAutoreleased(new Armature(), [&](Armature* armature) { return armature->init(name); });
}

Armature* Armature::create(const std::string& name, Bone* parentBone) {
    return mg::initAutoreleased(new Armature(), [&](Armature* armature) { return armature->init(name, parentBone); });
}

Armature::~Armature() {
    for (const auto& entry : _boneDic) entry.second->setArmature(nullptr);
    if (_animation) _animation->release();
    if (_armatureData) _armatureData->release();
}

bool Armature::init() { return init(""); }

bool Armature::init(const std::string& name, Bone* parentBone) {
    _parentBone = parentBone;
    return init(name);
}

bool Armature::init(const std::string& name) {
    if (!mg::Node::init()) return false;
    // Removing a bone runs the exit handlers of its displays, which may
    // change the bones or drop the armature.
    mg::RefHold hold(this);
    // The map is moved out first, so exit handlers see an empty map and can add or drop bones
    // without disturbing this loop.
    const mg::Map<std::string, Bone*> bones = std::move(_boneDic);
    _boneDic.clear();
    for (const auto& entry : bones) {
        entry.second->setArmature(nullptr);
        removeChild(entry.second, true);
    }
    setName(name);
    setAnimation(ArmatureAnimation::create(this));
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    // An empty name never asks the manager; a name the manager lacks gets fresh data of that name,
    // so the armature has no bones.
    ArmatureData* data = name.empty() ? nullptr : manager->getArmatureData(name);
    if (!data) {
        data = ArmatureData::create();
        data->name = name;
    }
    setArmatureData(data);
    _animation->setAnimationData(manager->getAnimationData(name));
    if (nesting < kMaxNesting) {
        ++nesting;
        // making is shared across the whole build, so a ring of parent names stops instead of
        // recursing forever.
        std::set<std::string> making;
        for (const auto& entry : data->boneDataDic) createBone(entry.first, making);
        --nesting;
    }
    scheduleUpdate();
    return true;
}

Bone* Armature::createBone(const std::string& boneName, std::set<std::string>& making) {
    if (Bone* existing = getBone(boneName)) return existing;
    BoneData* boneData = _armatureData->getBoneData(boneName);
    // Example: A's parent is B and B's parent is A. Building A inserts A and builds B, whose call
    // for A finds it in making and returns null, so B gets no parent and A goes under B.
    if (!boneData || !making.insert(boneName).second) return nullptr;  // parents in a ring end here
    // The parent is built first so that addBone below can link the bone into it.
    if (!boneData->parentName.empty()) createBone(boneData->parentName, making);
    Bone* bone = Bone::create(boneName);
    bone->setBoneData(boneData);
    for (DisplayData* display : boneData->displayDataList) bone->addDisplay(display, -1);
    bone->changeDisplayWithIndex(0, true);
    addBone(bone, boneData->parentName);
    return bone;
}

void Armature::addBone(Bone* bone, const std::string& parentName) {
    if (!bone || _boneDic.at(bone->getName()) || bone->getArmature()) return;
    bone->setArmature(this);
    _boneDic.insert(bone->getName(), bone);
    // A parent name not yet made leaves the bone outside the bone tree, but it still becomes a
    // child node.
    if (Bone* parent = parentName.empty() ? nullptr : getBone(parentName)) parent->addChildBone(bone);
    addChild(bone, bone->getLocalZOrder());
}

void Armature::removeBone(Bone* bone, bool recursion) {
    if (!bone || bone->getArmature() != this) return;
    mg::RefHold keep(bone);
    bone->setArmature(nullptr);
    bone->removeFromParent(recursion);
    _boneDic.erase(bone->getName());
    removeChild(bone, true);
}

void Armature::changeBoneParent(Bone* bone, const std::string& parentName) {
    if (!bone) return;
    bone->removeFromParent(false);
    if (Bone* parent = getBone(parentName)) parent->addChildBone(bone);
}

Bone* Armature::getBoneAtPoint(float x, float y) const {
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* bone = dynamic_cast<Bone*>(*it);
        if (bone && bone->getArmature() == this && bone->getDisplayManager()->containPoint(x, y)) return bone;
    }
    return nullptr;
}

void Armature::setAnimation(ArmatureAnimation* animation) {
    if (!animation) return;
    // Retaining before releasing keeps the current animation alive when it is passed again; every
    // bone's tween is then pointed at the new animation.
    animation->retain();
    if (_animation) _animation->release();
    _animation = animation;
    for (const auto& entry : _boneDic) entry.second->getTween()->setAnimation(animation);
}

void Armature::setArmatureData(ArmatureData* armatureData) {
    if (!armatureData) return;
    armatureData->retain();
    if (_armatureData) _armatureData->release();
    _armatureData = armatureData;
}

void Armature::updateOffsetPoint() {
    // Starting at float max marks that no bone with a display was seen, and that case gives a zero
    // offset.
    float left = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::max();
    for (const auto& entry : _boneDic) {
        Bone* bone = entry.second;
        if (!bone->getDisplayRenderNode()) continue;
        const mg::Rect box = bone->getDisplayManager()->getBoundingBox();
        mg::Vec3 corner(box.getMinX(), box.getMinY(), 0);
        // Each box's lower left corner is taken into the armature's space through the bone's
        // transform; example: lowest corners at (-20, 5) give an offset of (20, -5).
        bone->getNodeToParentTransform().transformPoint(&corner);
        left = std::min(left, corner.x);
        bottom = std::min(bottom, corner.y);
    }
    _offsetPoint = left == std::numeric_limits<float>::max() ? mg::Vec2() : mg::Vec2(-left, -bottom);
}

void Armature::update(float dt) {
    mg::RefHold hold(this);  // the animation's handlers may drop the armature
    if (_animation) _animation->update(dt);
    _transformDirty = false;
}

}  // namespace mgstudio
