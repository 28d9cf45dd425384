/*
 * Plays an object's nodes together and polls them through a scheduled watch keyed to the object.
 * When every node is done, a looping object restarts; otherwise it ends and runs the retained
 * callback. play, pause and stop switch the watch on or off, and each node receives the object's
 * unit time.
 */
#include "engine/studio/action/ActionObject.h"

#include <algorithm>

#include "engine/base/RefHold.h"

namespace mgstudio {
namespace {

const char* const kWatchKey = "ActionObject.watch";

}  // namespace

ActionObject::~ActionObject() {
    // The watch's callback captures this, so it must be unscheduled before the object goes away.
    watch(false);
    if (_callback) _callback->release();
}

void ActionObject::setUnitTime(float unitTime) {
    _unitTime = unitTime > 0 ? unitTime : 0;
    for (ActionNode* node : _nodes) node->setUnitTime(_unitTime);
}

float ActionObject::getTotalTime() const {
    int last = 0;
    for (ActionNode* node : _nodes) last = std::max(last, node->getLastFrameIndex());
    // Example: nodes whose last indices are 10 and 30 give 3 seconds at unit time 0.1.
    return static_cast<float>(last) * _unitTime;
}

void ActionObject::addActionNode(ActionNode* node) {
    if (!node || _nodes.contains(node)) return;
    node->setUnitTime(_unitTime);
    _nodes.pushBack(node);
}

void ActionObject::removeActionNode(ActionNode* node) {
    if (node) _nodes.eraseObject(node);
}

void ActionObject::play() {
    // Stopping first means a second play restarts every node from its first frame.
    stop();
    _currentTime = 0;
    for (ActionNode* node : _nodes) {
        if (mg::Node* target = node->getObject()) target->resume();
        node->play();
    }
    _playing = true;
    watch(true);
}

void ActionObject::play(mg::CallFunc* func) {
    mg::RefHold hold(this);  // the old callback's target may be this object's last owner
    // Retaining before releasing keeps the same callback alive when it is passed in again.
    if (func) func->retain();
    if (_callback) _callback->release();
    _callback = func;
    play();
}

void ActionObject::pause() {
    for (ActionNode* node : _nodes)
        if (mg::Node* target = node->getObject()) target->pause();
    _playing = false;
    watch(false);
}

void ActionObject::stop() {
    for (ActionNode* node : _nodes) node->stop();
    _playing = false;
    watch(false);
}

void ActionObject::updateToFrameByTime(float time) {
    _currentTime = time;
    for (ActionNode* node : _nodes) node->updateActionToTimeLine(time);
}

void ActionObject::simulationActionUpdate(float dt) {
    if (!_playing) return;
    _currentTime += dt;
    for (ActionNode* node : _nodes)
        if (!node->isActionDoneOnce()) return;
    if (_loop) {
        play();
        return;
    }
    // The watch is switched off before the callback runs, so a play inside the callback schedules
    // it afresh.
    _playing = false;
    watch(false);
    if (mg::CallFunc* callback = _callback) {
        mg::RefHold keep(callback);  // the callback may play again and replace it
        callback->execute();
    }
}

void ActionObject::watch(bool on) {
    if (on)
        _scheduler.schedule([this](float dt) { simulationActionUpdate(dt); }, this, kWatchKey);
    else
        _scheduler.unschedule(this, kWatchKey);
}

}  // namespace mgstudio
