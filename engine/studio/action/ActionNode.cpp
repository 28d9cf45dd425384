/*
 * Keeps a node's frames in one list per kind, sorted by index, and builds one cached, retained
 * action from them: a sequence for each kind, with all sequences spawned together. Adding a frame
 * or setting the unit time drops the cache, and the next play or timeline seek rebuilds it on the
 * weakly held node.
 */
#include "engine/studio/action/ActionNode.h"

#include <algorithm>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/ReplaceRetained.h"

namespace mgstudio {

ActionNode::~ActionNode() { mg::replaceRetained(_action, nullptr); }

void ActionNode::setUnitTime(float unitTime) {
    _unitTime = unitTime > 0 ? unitTime : 0;
    mg::replaceRetained(_action, nullptr);
}

void ActionNode::addFrame(ActionFrame* frame) {
    if (!frame) return;
    // The type is clamped to the list range, so an unknown type 9 joins the last list and a
    // negative type joins the first.
    const int type = std::max(0, std::min(frame->getFrameType(), static_cast<int>(_frames.size()) - 1));
    auto& list = _frames[static_cast<size_t>(type)];
    // Inserting before the first frame with a later index keeps each list sorted, and places a
    // frame whose index is already present after the existing one.
    auto at = std::find_if(list.begin(), list.end(),
                           [frame](ActionFrame* other) { return other->getFrameIndex() > frame->getFrameIndex(); });
    list.insert(at - list.begin(), frame);
    mg::replaceRetained(_action, nullptr);
}

int ActionNode::getLastFrameIndex() const {
    int last = 0;
    for (const auto& list : _frames)
        if (!list.empty()) last = std::max(last, list.back()->getFrameIndex());
    return last;
}

mg::ActionInterval* ActionNode::action() {
    if (_action) return _action;
    mg::Vector<mg::FiniteTimeAction*> kinds;
    for (const auto& list : _frames) {
        mg::Vector<mg::FiniteTimeAction*> steps;
        ActionFrame* before = nullptr;
        for (ActionFrame* frame : list) {
            const int from = before ? before->getFrameIndex() : 0;
            // Example: unit time 0.1 with frames at 5, 10 and 25 gives a 0.5 second delay, an
            // instant set, then steps of 0.5 and 1.5 seconds.
            const float duration = static_cast<float>(frame->getFrameIndex() - from) * _unitTime;
            mg::ActionInterval* step = nullptr;
            if (before) {
                step = frame->getAction(duration, before);
            } else {
                // The first frame holds until its index, then sets its value.
                if (duration > 0) steps.pushBack(mg::DelayTime::create(duration));
                step = frame->getAction(0);
            }
            if (step) steps.pushBack(step);
            before = frame;
        }
        if (!steps.empty()) kinds.pushBack(mg::Sequence::create(steps));
    }
    if (!kinds.empty()) mg::replaceRetained(_action, mg::Spawn::create(kinds));
    return _action;
}

void ActionNode::play() {
    mg::Node* node = getObject();
    mg::ActionInterval* all = action();
    if (!node || !all) return;
    node->stopAction(all);
    node->runAction(all);
}

void ActionNode::stop() {
    if (mg::Node* node = getObject())
        if (_action) node->stopAction(_action);
}

// A node that is gone, or whose action was never built, counts as done, so it never holds up its
// object's end.
bool ActionNode::isActionDoneOnce() const { return !_action || _action->isDone() || !getObject(); }

void ActionNode::updateActionToTimeLine(float time) {
    mg::Node* node = getObject();
    mg::ActionInterval* all = action();
    if (!node || !all) return;
    node->stopAction(all);
    // Restarts from the target's current state and jumps to the time's fraction of the whole;
    // example: time 1.5 of a 3 second action updates to 0.5, and a zero duration goes straight to
    // the end.
    all->startWithTarget(node);
    const float duration = all->getDuration();
    all->update(duration > 0 ? std::max(0.0f, std::min(1.0f, time / duration)) : 1.0f);
}

}  // namespace mgstudio
