/*
 * Reads action objects from a layout's animation JSON and files them by layout file name, so they
 * can later be played, stopped or dropped by name. readActions builds each object and its nodes,
 * binding each node by action tag to a widget below the given root. readFrames turns every frame
 * entry into one frame per kind of value it holds. getInstance makes one shared instance on first
 * use, and destroyInstance releases it.
 */
#include "engine/studio/action/ActionManagerEx.h"

#include <cstring>

#include "engine/base/AutoreleasedIf.h"
#include "engine/studio/JsonMembers.h"
#include "engine/studio/action/ActionFadeFrame.h"
#include "engine/studio/action/ActionMoveFrame.h"
#include "engine/studio/action/ActionRotationFrame.h"
#include "engine/studio/action/ActionScaleFrame.h"
#include "engine/studio/action/ActionTintFrame.h"
#include "engine/ui/Widget.h"

namespace mgstudio {
namespace {

ActionManagerEx* instance = nullptr;

using rapidjson::Value;

// The widget of that action tag at or below node (depth first), or null.
mg::Node* findByActionTag(mg::Node* node, int tag) {
    auto* widget = dynamic_cast<mg::ui::Widget*>(node);
    if (widget && widget->getActionTag() == tag) return node;
    // Children are searched in order, so with a duplicate tag the first match in depth-first order
    // wins.
    for (mg::Node* child : node->getChildren())
        if (mg::Node* found = findByActionTag(child, tag)) return found;
    return nullptr;
}

// A new autoreleased frame of a kind, at the index, with the easing.
template <class Frame>
Frame* frameAt(int index, int easing) {
    auto* frame = mg::autoreleasedIf(new Frame(), true);
    frame->setFrameIndex(index);
    frame->setEasingType(easing);
    return frame;
}

// One frame per value the entry holds, at its index.
void readFrames(JsonMembers& m, ActionNode* node) {
    // Index and easing are read before any frame is made, so every frame of the entry shares them;
    // an entry with x, scaleX, rotation and opacity adds four frames.
    int index = 0, easing = 0;
    // A negative index is read as 0, so no frame starts before the action does.
    m.integer("index", [&](int v) { index = v < 0 ? 0 : v; });
    m.integer("easing", [&](int v) { easing = v; });
    mg::Vec2 position;
    bool moves = false;
    // Either coordinate alone makes a move frame and the missing one stays 0; example: only x 40
    // gives a move to (40, 0).
    m.number("x", [&](float v) { position.x = v, moves = true; });
    m.number("y", [&](float v) { position.y = v, moves = true; });
    if (moves) {
        auto* move = frameAt<ActionMoveFrame>(index, easing);
        move->setPosition(position);
        node->addFrame(move);
    }
    // Scales start at 1, so an entry with only scaleX 2 gives a scale to (2, 1).
    float scaleX = 1, scaleY = 1;
    bool scales = false;
    m.number("scaleX", [&](float v) { scaleX = v, scales = true; });
    m.number("scaleY", [&](float v) { scaleY = v, scales = true; });
    if (scales) {
        auto* scale = frameAt<ActionScaleFrame>(index, easing);
        scale->setScaleX(scaleX);
        scale->setScaleY(scaleY);
        node->addFrame(scale);
    }
    // Rotation and opacity frames are made only inside the callbacks, so an entry without those
    // values adds none of them.
    m.number("rotation", [&](float v) {
        auto* rotation = frameAt<ActionRotationFrame>(index, easing);
        rotation->setRotation(v);
        node->addFrame(rotation);
    });
    m.integer("opacity", [&](int v) {
        auto* fade = frameAt<ActionFadeFrame>(index, easing);
        fade->setOpacity(v);
        node->addFrame(fade);
    });
}

}  // namespace

ActionManagerEx* ActionManagerEx::getInstance() {
    if (!instance) instance = new ActionManagerEx();
    return instance;
}

void ActionManagerEx::destroyInstance() {
    ActionManagerEx* old = instance;
    instance = nullptr;
    if (old) old->release();
}

ActionManagerEx::~ActionManagerEx() {
    releaseActions();
    if (instance == this) instance = nullptr;
}

void ActionManagerEx::addActionObject(const std::string& jsonName, ActionObject* action) {
    // Null objects are ignored; one file may hold several objects, kept in reading order.
    if (action) _actions[jsonName].pushBack(action);
}

void ActionManagerEx::readActions(const std::string& jsonName, const rapidjson::Value& animation, mg::Node* root,
                                  std::string& error) {
    JsonMembers m(animation, error);
    eachJsonObject(m, "actions", error, [&](JsonMembers& a) {
        auto* action = mg::autoreleasedIf(new ActionObject(), true);
        a.string("name", [&](const std::string& v) { action->setName(v.c_str()); });
        a.boolean("loop", [&](bool v) { action->setLoop(v); });
        a.number("unitTime", [&](float v) { action->setUnitTime(v); });
        eachJsonObject(a, "nodes", error, [&](JsonMembers& n) {
            auto* node = mg::autoreleasedIf(new ActionNode(), true);
            n.integer("actionTag", [&](int v) { node->setActionTag(v); });
            // Without a root, or when no widget has the tag, the node stays unbound and its play
            // does nothing.
            if (root) node->setObject(findByActionTag(root, node->getActionTag()));
            eachJsonObject(n, "frames", error, [&](JsonMembers& f) { readFrames(f, node); });
            // The object's unit time, read above, reaches the node through addActionNode, so
            // unitTime has to be read before the nodes.
            action->addActionNode(node);
        });
        // error collects the whole animation's first fault, so once it is not empty this object
        // and every later one are left unfiled.
        if (error.empty()) addActionObject(jsonName, action);
    });
}

ActionObject* ActionManagerEx::getActionByName(const char* jsonName, const char* actionName) const {
    if (!jsonName || !actionName) return nullptr;
    auto it = _actions.find(jsonName);
    if (it == _actions.end()) return nullptr;
    // A linear scan; when two objects share a name, the one read first is returned.
    for (ActionObject* action : it->second)
        if (std::strcmp(action->getName(), actionName) == 0) return action;
    return nullptr;
}

ActionObject* ActionManagerEx::playActionByName(const char* jsonName, const char* actionName) {
    ActionObject* action = getActionByName(jsonName, actionName);
    if (action) action->play();
    return action;
}

ActionObject* ActionManagerEx::playActionByName(const char* jsonName, const char* actionName, mg::CallFunc* func) {
    ActionObject* action = getActionByName(jsonName, actionName);
    if (action) action->play(func);
    return action;
}

ActionObject* ActionManagerEx::stopActionByName(const char* jsonName, const char* actionName) {
    ActionObject* action = getActionByName(jsonName, actionName);
    if (action) action->stop();
    return action;
}

void ActionManagerEx::releaseActions() {
    for (auto& entry : _actions)
        for (ActionObject* action : entry.second) action->stop();
    _actions.clear();
}

}  // namespace mgstudio
