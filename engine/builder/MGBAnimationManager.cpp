/*
 * Turns per-node keyframe properties into tagged action sequences and runs them on the nodes of
 * one graph. A record per node is found by linear search in _animations and names the node weakly,
 * so a destroyed node's record stays but is skipped. Starting a sequence first stops every tagged
 * action on the root and on each live node, then gives each node one action per property. The root
 * gets one action holding the tween wait, the callback channel, the remaining time and a
 * completion call. Completion records the name and starts any chained sequence.
 */
#include "engine/builder/MGBAnimationManager.h"

#include <memory>

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/base/RefHold.h"

namespace mgbuilder {

namespace {

// The tag of the actions a sequence runs, so the next sequence stops them.
constexpr int kSequenceActionTag = 0x4D474201;

// The action that takes a node's property to a keyframe's value.
mg::FiniteTimeAction* actionTo(const std::string& property, float duration, const std::vector<float>& value) {
    // Position takes exactly two values and every other property exactly one; any other count
    // gives null, so that keyframe adds no step.
    if (property == "position" && value.size() == 2) return mg::MoveTo::create(duration, mg::Vec2(value[0], value[1]));
    if (value.size() != 1) return nullptr;
    if (property == "rotation") return mg::RotateTo::create(duration, value[0]);
    if (property == "scale") return mg::ScaleTo::create(duration, value[0]);
    // Opacity is clamped before the cast to uint8_t: 300 becomes 255 and -5 becomes 0.
    if (property == "opacity")
        return mg::FadeTo::create(duration, static_cast<uint8_t>(value[0] < 0 ? 0 : value[0] > 255 ? 255 : value[0]));
    return nullptr;
}

// One action per keyframe, each lasting from the keyframe before; the first
// one takes the tween duration.
mg::Sequence* propertyAction(MGBSequenceProperty* property, float tween) {
    mg::Vector<mg::FiniteTimeAction*> steps;
    float last = 0.0f;
    for (const auto& keyframe : property->getKeyframes()) {
        // Each step lasts from the previous keyframe, and the first also absorbs the tween: with
        // tween 0.5 and keyframes at 1 and 3, the steps last 1.5 and 2. Out-of-order times give a
        // negative span, which becomes 0 below.
        const float duration = steps.empty() ? tween + keyframe.time : keyframe.time - last;
        if (auto* step = actionTo(property->getName(), duration > 0 ? duration : 0, keyframe.value)) steps.pushBack(step);
        // Updated even when no action was made, so a skipped keyframe still marks where the next
        // interval starts.
        last = keyframe.time;
    }
    // Null when no keyframe made an action, so the caller runs nothing for this property.
    return steps.empty() ? nullptr : mg::Sequence::create(steps);
}

// Loops while any action still carries the tag, since each property of a sequence runs its own
// tagged action on the same node.
void stopSequenceActions(mg::Node* node) {
    while (node->getActionByTag(kSequenceActionTag)) node->stopActionByTag(kSequenceActionTag);
}

}  // namespace

MGBAnimationManager::~MGBAnimationManager() = default;

bool MGBAnimationManager::init() {
    mg::RefHold hold(this);  // an object of its animations may be its last owner
    _sequences.clear();
    _animations.clear();
    // -1 means no sequence; getRunningSequenceName reads it as none running.
    _autoPlaySequenceId = _runningSequenceId = -1;
    _runningSequenceName.clear();
    return true;
}

// Only nodes still alive are returned, and the returned vector retains them.
mg::Vector<mg::Node*> MGBAnimationManager::alive(const std::vector<mg::WeakPtr<mg::Node>>& nodes) {
    mg::Vector<mg::Node*> out;
    for (const auto& node : nodes)
        if (node.get()) out.pushBack(node.get());
    return out;
}

mg::Size MGBAnimationManager::getContainerSize(mg::Node* node) const {
    // A null node and the root both get the size recorded for the root's container.
    return node && node != _rootNode.get() ? node->getContentSize() : _rootContainerSize;
}

void MGBAnimationManager::addDocumentCallbackNode(mg::Node* node) { _documentCallbackNodes.emplace_back(node); }

void MGBAnimationManager::addDocumentOutletNode(mg::Node* node) { _documentOutletNodes.emplace_back(node); }

// Creates an empty record when none names the node; the reference returned is good only until
// _animations next grows.
MGBAnimationManager::NodeAnimations& MGBAnimationManager::animationsOf(mg::Node* node) {
    for (auto& animations : _animations)
        if (animations.node.get() == node) return animations;
    _animations.emplace_back();
    _animations.back().node = node;
    return _animations.back();
}

void MGBAnimationManager::addNodeKeyframes(mg::Node* node, int sequenceId, MGBSequenceProperty* property) {
    // The per-sequence Vector retains the property, so the caller may drop its own reference
    // afterwards.
    if (node && property) animationsOf(node).sequences[sequenceId].pushBack(property);
}

void MGBAnimationManager::setBaseValue(const mg::Value& value, mg::Node* node, const std::string& propName) {
    if (node) animationsOf(node).baseValues[propName] = value;
}

void MGBAnimationManager::setObject(mg::Ref* object, mg::Node* node, const std::string& propName) {
    if (node && object) animationsOf(node).objects.insert(propName, object);
}

void MGBAnimationManager::moveAnimationsFromNode(mg::Node* fromNode, mg::Node* toNode) {
    if (!fromNode || !toNode || fromNode == toNode) return;
    for (auto& animations : _animations) {
        if (animations.node.get() != fromNode) continue;
        // Copied out before push_back, which may reallocate and leave animations dangling; the
        // return right after keeps the loop from touching stale iterators.
        NodeAnimations moved = animations;
        moved.node = toNode;
        // The old record stays in the list with no node, so runs skip it and animationsOf no
        // longer finds it under fromNode.
        animations.node = nullptr;
        _animations.push_back(moved);
        return;
    }
}

MGBSequence* MGBAnimationManager::sequenceWithId(int id) const {
    for (MGBSequence* sequence : _sequences)
        if (sequence->getSequenceId() == id) return sequence;
    return nullptr;
}

int MGBAnimationManager::getSequenceId(const char* name) const {
    for (MGBSequence* sequence : _sequences)
        if (name && sequence->getName() == name) return sequence->getSequenceId();
    return -1;
}

float MGBAnimationManager::getSequenceDuration(const char* name) const {
    MGBSequence* sequence = sequenceWithId(getSequenceId(name));
    // An unknown name finds no sequence through id -1, so the answer is 0.
    return sequence ? sequence->getDuration() : 0.0f;
}

const char* MGBAnimationManager::getRunningSequenceName() const {
    // The pointer stays valid until the name changes, at the next run or at completion.
    return _runningSequenceId < 0 ? nullptr : _runningSequenceName.c_str();
}

void MGBAnimationManager::runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration) {
    runAnimationsForSequenceIdTweenDuration(getSequenceId(name), tweenDuration);
}

void MGBAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration) {
    MGBSequence* sequence = sequenceWithId(sequenceId);
    mg::Node* root = _rootNode.get();
    if (!sequence || !root) return;
    // Negative, NaN and huge tweens become 0; the negated comparison is what catches NaN.
    if (!(tweenDuration >= 0.0f && tweenDuration < 1e6f)) tweenDuration = 0.0f;
    // Stopping the root's tagged action also drops the previous sequence's pending completion
    // call, so a replaced sequence never reports completion.
    stopSequenceActions(root);
    for (auto& animations : _animations) {
        mg::Node* node = animations.node.get();
        if (!node) continue;
        // Every live node is stopped, even one without keyframes in the new sequence, so no
        // earlier movement carries on.
        stopSequenceActions(node);
        auto properties = animations.sequences.find(sequenceId);
        if (properties == animations.sequences.end()) continue;
        for (MGBSequenceProperty* property : properties->second) {
            mg::Sequence* action = propertyAction(property, tweenDuration);
            if (!action) continue;
            action->setTag(kSequenceActionTag);
            node->runAction(action);
        }
    }
    _runningSequenceId = sequenceId;
    _runningSequenceName = sequence->getName();
    // One action on the root: the tween, the callback keyframes, then the end.
    mg::Vector<mg::FiniteTimeAction*> steps;
    // With tween 0.5, a callback channel ending at 2 and a duration of 3, the root runs a wait of
    // 0.5, the callbacks, a wait of 1, then completion: 3.5 in all.
    if (tweenDuration > 0) steps.pushBack(mg::DelayTime::create(tweenDuration));
    float callbacksEnd = 0.0f;
    if (mg::Sequence* callbacks = actionForCallbackChannel(sequence->getCallbackChannel())) {
        steps.pushBack(callbacks);
        callbacksEnd = callbacks->getDuration();
    }
    // When the callbacks run past the duration, no trailing wait is added and completion follows
    // the last callback.
    if (sequence->getDuration() > callbacksEnd) steps.pushBack(mg::DelayTime::create(sequence->getDuration() - callbacksEnd));
    // Held weakly so the root's action does not keep the manager alive; if the manager is gone
    // first, completion does nothing.
    mg::WeakPtr<MGBAnimationManager> self(this);
    steps.pushBack(mg::CallFunc::create([self] {
        if (MGBAnimationManager* manager = self.get()) manager->sequenceCompleted();
    }));
    mg::Action* whole = mg::Sequence::create(steps);
    whole->setTag(kSequenceActionTag);
    root->runAction(whole);
}

void MGBAnimationManager::sequenceCompleted() {
    // Looked up before the running id is cleared, since the chain is read from it.
    MGBSequence* sequence = sequenceWithId(_runningSequenceId);
    _lastCompletedSequenceName = _runningSequenceName;
    _runningSequenceId = -1;
    _runningSequenceName.clear();
    // The chained sequence starts with no tween, from inside this completion call.
    if (sequence && sequence->getChainedSequenceId() >= 0)
        runAnimationsForSequenceIdTweenDuration(sequence->getChainedSequenceId(), 0);
}

mg::Sequence* MGBAnimationManager::actionForCallbackChannel(MGBSequenceProperty* channel) {
    if (!channel) return nullptr;
    mg::Vector<mg::FiniteTimeAction*> steps;
    float last = 0.0f;
    for (const auto& keyframe : channel->getKeyframes()) {
        // Waits are relative to the previous keyframe; non-positive waits are left out, so
        // out-of-order keyframes fire back to back.
        const float wait = keyframe.time - last;
        last = keyframe.time;
        if (wait > 0) steps.pushBack(mg::DelayTime::create(wait));
        // The key is channel, colon, name: channel 2 with name onHit gives 2:onHit. A keyframe
        // whose lookup gives null adds no call, but its wait stays.
        mg::CallFunc* registered = _callFuncs.at(std::to_string(keyframe.channel) + ":" + keyframe.callback);
        if (!registered) continue;
        // The registered action runs on no node itself: each keyframe calls it.
        registered->retain();
        // The extra retain is released by the shared_ptr deleter when the last copy of the lambda
        // goes, so the sequence keeps calling this CallFunc even after setCallFunc replaces it.
        std::shared_ptr<mg::CallFunc> hold(registered, [](mg::CallFunc* f) { f->release(); });
        steps.pushBack(mg::CallFunc::create([hold] { hold->execute(); }));
    }
    // Null when no keyframe gave a step, leaving the callbacks' end at 0 for the caller.
    return steps.empty() ? nullptr : mg::Sequence::create(steps);
}

mg::Sequence* MGBAnimationManager::actionForSoundChannel(MGBSequenceProperty* channel) {
    if (!channel || channel->getKeyframes().empty()) return nullptr;
    // Waits until the time of the last keyframe in the list, so keyframes are taken to be in time
    // order.
    return mg::Sequence::createWithTwoActions(mg::DelayTime::create(channel->getKeyframes().back().time),
                                              mg::DelayTime::create(0));
}

void MGBAnimationManager::setCallFunc(mg::CallFunc* callFunc, const std::string& callbackNamed) {
    // A null callFunc unregisters the name instead.
    if (callFunc)
        _callFuncs.insert(callbackNamed, callFunc);
    else
        _callFuncs.erase(callbackNamed);
}

void MGBAnimationManager::debug() {
    for (MGBSequence* sequence : _sequences)
        mg::log("sequence %d \"%s\": %.3f s", sequence->getSequenceId(), sequence->getName().c_str(),
                sequence->getDuration());
}

}  // namespace mgbuilder
