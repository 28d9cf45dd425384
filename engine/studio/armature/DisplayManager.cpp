/*
 * Builds the nodes a bone can show and puts the chosen one under the bone. Displays arrive as
 * data, turned into nodes by makeDisplay, or as nodes, given data by dataOf; put stores either
 * pair as a DecorativeDisplay in a slot. Every switch of the node shown goes through show, which
 * detaches the old node before attaching the new one and stops if a handler picked another slot
 * meanwhile. put, removeDisplay and show each hold the manager with a RefHold while exit handlers
 * can run.
 */
#include "engine/studio/armature/DisplayManager.h"

#include "engine/base/AutoreleasedIf.h"
#include "engine/base/RefHold.h"
#include "engine/studio/armature/ArmatureDisplayData.h"
#include "engine/studio/armature/ParticleDisplayData.h"
#include "engine/studio/armature/Armature.h"
#include "engine/studio/armature/ArmatureDataManager.h"
#include "engine/studio/armature/Bone.h"
#include "engine/studio/armature/Skin.h"
#include "engine/studio/armature/SpriteDisplayData.h"

namespace mgstudio {
namespace {

// The node that shows a display: a skin sized by its texture's data, an
// armature of that name, or a plain node for a particle system.
mg::Node* makeDisplay(DisplayData* data) {
    // The texture data is looked up by the name without its extension; when none is found, size
    // and anchor are left as they are.
    switch (data->displayType) {
        case DisplayType::Sprite: {
            Skin* skin = Skin::create();
            skin->setDisplayName(data->displayName);
            const std::string texture = DisplayData::changeDisplayToTexture(data->displayName);
            if (TextureData* textureData = ArmatureDataManager::getInstance()->getTextureData(texture)) {
                skin->setContentSize(mg::Size(textureData->width, textureData->height));
                skin->setAnchorPoint(mg::Vec2(textureData->pivotX, textureData->pivotY));
            }
            return skin;
        }
        case DisplayType::Armature:
            return Armature::create(data->displayName);
        case DisplayType::Particle:
            return mg::Node::create();
    }
    // Reached only for a type value outside the three cases; put then stores a slot with no node.
    return nullptr;
}

// The data of a node shown as a display.
DisplayData* dataOf(mg::Node* display) {
    DisplayData* data;
    // Armature is tested before Skin; any other node gets a plain DisplayData record.
    if (auto* armature = dynamic_cast<Armature*>(display)) {
        data = ArmatureDisplayData::create();
        data->displayName = armature->getName();
    } else if (auto* skin = dynamic_cast<Skin*>(display)) {
        data = SpriteDisplayData::create();
        data->displayName = skin->getDisplayName();
    } else {
        data = DisplayData::create();
    }
    return data;
}

}  // namespace

DisplayManager* DisplayManager::create(Bone* bone) {
    auto* manager = new DisplayManager();
    return mg::autoreleasedIf(manager, manager->init(bone));
}

// Its bone, which it lives no longer than, lets go of the node shown.
DisplayManager::~DisplayManager() = default;

bool DisplayManager::init(Bone* bone) {
    _bone = bone;
    return true;
}

void DisplayManager::addDisplay(DisplayData* displayData, int index) {
    if (displayData) put(makeDisplay(displayData), displayData, index);
}

void DisplayManager::addDisplay(mg::Node* display, int index) {
    if (display) put(display, dataOf(display), index);
}

void DisplayManager::put(mg::Node* display, DisplayData* displayData, int index) {
    mg::RefHold hold(this);  // the display replaced may be the bone's last owner
    // A skin gets the bone, kept weak, so updateArmatureTransform can read its colour.
    if (auto* skin = dynamic_cast<Skin*>(display)) skin->setBone(_bone.get());
    auto* decorative = new DecorativeDisplay(display, displayData);
    decorative->autorelease();
    // Decided before anything is detached, so the old node is off the bone before its slot is
    // replaced.
    const bool shown = index >= 0 && index == _currentIndex;
    if (shown) show(-1);  // the exit handler may change the displays
    const bool inRange = index >= 0 && index < _displays.size();
    if (inRange)
        _displays.replace(index, decorative);
    else
        _displays.pushBack(decorative);
    // If the exit handler shrank the list so the slot is gone, the display is appended instead and
    // nothing stays shown.
    if (shown && inRange) show(index);
}

void DisplayManager::removeDisplay(int index) {
    if (index < 0 || index >= _displays.size()) return;
    mg::RefHold hold(this);  // the display removed may be the bone's last owner
    if (index == _currentIndex) {
        show(-1);
        // Index no longer names a slot, so nothing is erased.
        if (index >= _displays.size()) return;  // the exit handler removed displays
    }
    _displays.erase(index);
    // Keeps pointing at the same display: with slot 3 shown and slot 1 erased, the shown display
    // is now slot 2.
    if (_currentIndex > index) --_currentIndex;
}

void DisplayManager::changeDisplayWithIndex(int index, bool force) {
    // -1 hides everything; -2 or a slot past the end is ignored.
    if (index < -1 || index >= _displays.size()) return;
    // With either force flag a repeat shows the same node again, detaching and reattaching it.
    if (index == _currentIndex && !force && !_forceChangeDisplay) return;
    show(index);
}

void DisplayManager::changeDisplayWithName(const std::string& name, bool force) {
    // The first slot whose data name matches wins; slots without data are skipped, and an unknown
    // name changes nothing.
    for (ssize_t i = 0; i < _displays.size(); ++i) {
        DisplayData* data = _displays.at(i)->getDisplayData();
        if (data && data->displayName == name) {
            changeDisplayWithIndex(static_cast<int>(i), force);
            return;
        }
    }
}

// The exit and enter handlers of the nodes run scripts, which may show
// another display, change the displays or drop the bone.
void DisplayManager::show(int index) {
    mg::RefHold hold(this);
    // Taken before the index changes, so it is the old node that gets detached.
    mg::Node* old = getDisplayRenderNode();
    // Set before detaching, so a handler that reads the current slot sees the new choice.
    _currentIndex = index;
    if (old) old->removeFromParent();
    // A handler that showed another slot during removal wins; this call then stops without
    // attaching.
    if (_currentIndex != index) return;
    mg::Node* shown = getDisplayRenderNode();
    if (!shown) return;
    shown->setVisible(_visible);
    Bone* bone = _bone.get();
    // A node that already has a parent is not added again; with the bone gone nothing is attached.
    if (bone && !shown->getParent()) bone->addChild(shown);
}

mg::Node* DisplayManager::getDisplayRenderNode() const {
    return _currentIndex >= 0 && _currentIndex < _displays.size() ? _displays.at(_currentIndex)->getDisplay()
                                                                  : nullptr;
}

int DisplayManager::getDisplayRenderNodeType() const {
    if (_currentIndex < 0 || _currentIndex >= _displays.size()) return -1;
    DisplayData* data = _displays.at(_currentIndex)->getDisplayData();
    // For a slot with data this is the DisplayType value: Sprite 0, Armature 1, Particle 2.
    return data ? static_cast<int>(data->displayType) : -1;
}

void DisplayManager::setVisible(bool visible) {
    // Remembered so that a node shown later by show takes the same visibility.
    _visible = visible;
    if (mg::Node* shown = getDisplayRenderNode()) shown->setVisible(visible);
}

mg::Size DisplayManager::getContentSize() const {
    mg::Node* shown = getDisplayRenderNode();
    return shown ? shown->getContentSize() : mg::Size();
}

mg::Rect DisplayManager::getBoundingBox() const {
    mg::Node* shown = getDisplayRenderNode();
    return shown ? shown->getBoundingBox() : mg::Rect();
}

mg::Vec2 DisplayManager::getAnchorPoint() const {
    mg::Node* shown = getDisplayRenderNode();
    return shown ? shown->getAnchorPoint() : mg::Vec2();
}

mg::Vec2 DisplayManager::getAnchorPointInPoints() const {
    mg::Node* shown = getDisplayRenderNode();
    return shown ? shown->getAnchorPointInPoints() : mg::Vec2();
}

bool DisplayManager::containPoint(const mg::Vec2& point) const {
    mg::Node* shown = getDisplayRenderNode();
    if (!shown || !_visible) return false;
    // The test uses the node's own box from (0,0) to its content size, edges included: for size 40
    // by 20, local (41,5) is outside.
    const mg::Vec2 local = shown->convertToNodeSpace(point);
    const mg::Size size = shown->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

}  // namespace mgstudio
