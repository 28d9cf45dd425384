/*
 * Creates skins from nothing, a file or a cached sprite frame, keeping the source name as the
 * display name, and lets a skin take its weakly held bone's colour and opacity.
 */
#include "engine/studio/armature/Skin.h"

#include "engine/2d/nodes/SpriteFrameCache.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/studio/armature/Bone.h"

namespace mgstudio {

Skin* Skin::create() {
    return mg::initAutoreleased(new Skin(), [](Skin* skin) { return skin->init(); });
}

Skin* Skin::create(const std::string& fileName) {
    return mg::initAutoreleased(new Skin(), [&](Skin* skin) { return skin->initWithFile(fileName); });
}

Skin* Skin::createWithSpriteFrameName(const std::string& frameName) {
    return mg::initAutoreleased(new Skin(), [&](Skin* skin) { return skin->initWithSpriteFrameName(frameName); });
}

bool Skin::initWithFile(const std::string& fileName) {
    if (!mg::Sprite::initWithFile(fileName, nullptr)) return false;
    _displayName = fileName;
    return true;
}

bool Skin::initWithSpriteFrameName(const std::string& frameName) {
    mg::SpriteFrame* frame = mg::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    // A missing frame fails before init runs; the name is set only on success.
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    _displayName = frameName;
    return true;
}

void Skin::setBone(Bone* bone) { _bone = bone; }

Bone* Skin::getBone() const { return _bone.get(); }

void Skin::updateArmatureTransform() {
    if (Bone* bone = getBone()) {
        // Does nothing once the bone is gone; only colour and opacity are taken, not the
        // transform.
        setColor(bone->getDisplayedColor());
        setOpacity(bone->getDisplayedOpacity());
    }
}

mg::Mat4 Skin::getNodeToWorldTransformAR() const {
    mg::Mat4 transform = getNodeToWorldTransform();
    const mg::Vec2& anchor = getAnchorPointInPoints();
    // Moves the origin from the node's corner to its anchor: an anchor at (16,8) in points shifts
    // the world transform by (16,8) in local space.
    transform.translate(anchor.x, anchor.y, 0);
    return transform;
}

}  // namespace mgstudio
