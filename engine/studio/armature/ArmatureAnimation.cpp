/*
 * Plays one movement, or a list of movements, across the bones of a weakly held armature. start
 * resets the play state, hands each moved bone's tween that bone's part of the movement, and
 * queues a START event and the frame-0 key events. update moves the frame by speed scale times dt
 * times 60, then queues the key events passed. At the end it wraps when looping, or completes and
 * moves on through the list. Events wait in _events and reach the callbacks only in dispatchEvents
 * at the end of update, so anything play queues waits for the next update.
 */
#include "engine/studio/armature/ArmatureAnimation.h"

#include <cmath>

#include "engine/base/AutoreleasedIf.h"
#include "engine/base/RefHold.h"
#include "engine/base/Vector.h"
#include "engine/studio/armature/Armature.h"
#include "engine/studio/armature/Bone.h"

namespace mgstudio {
namespace {

constexpr float kFramesPerSecond = 60;

// The last frame of a movement: its duration, or without one its last key frame.
int lastFrameOf(const MovementData* movement) {
    // With a duration of 0 the highest key frame index is used: key frames at 0, 12 and 30 give
    // 30, and a movement with no key frames gives 0.
    if (movement->duration > 0) return movement->duration;
    int last = 0;
    for (const auto& entry : movement->movBoneDataDic)
        for (FrameData* frame : entry.second->frameList) last = std::max(last, frame->frameID);
    return last;
}

}  // namespace

ArmatureAnimation* ArmatureAnimation::create(Armature* armature) {
    auto* animation = new ArmatureAnimation();
    return mg::autoreleasedIf(animation, animation->init(armature));
}

ArmatureAnimation::~ArmatureAnimation() {
    if (_animationData) _animationData->release();
}

bool ArmatureAnimation::init(Armature* armature) {
    _armature = armature;
    return true;
}

// Retaining before releasing keeps the data alive when the same object is set again.
void ArmatureAnimation::setAnimationData(AnimationData* animationData) {
    if (animationData) animationData->retain();
    if (_animationData) _animationData->release();
    _animationData = animationData;
}

// The blend argument is unnamed and ignored. An unknown name or missing data changes nothing, so
// the current movement goes on; a known name clears any list so that its end does not advance one.
void ArmatureAnimation::play(const std::string& name, int, int loop) {
    MovementData* movement = _animationData ? _animationData->getMovement(name) : nullptr;
    if (!movement) return;
    _list.clear();
    start(movement, loop);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    // Indexes outside 0 to the movement count, or a missing data set, play nothing.
    if (!_animationData || index < 0 || index >= _animationData->getMovementCount()) return;
    play(_animationData->movementNames[static_cast<size_t>(index)], durationTo, loop);
}

// Unknown names are dropped; if none remain the current playback is untouched.
void ArmatureAnimation::playWithNames(const std::vector<std::string>& names, int, bool loop) {
    std::vector<std::string> list;
    for (const std::string& name : names)
        if (_animationData && _animationData->getMovement(name)) list.push_back(name);
    if (list.empty()) return;
    _list = std::move(list);
    _listIndex = 0;
    _listLoop = loop;
    // Loop 0 makes each movement end once, so update reaches the completed branch, where
    // playNextOfList moves through the list and wraps it when _listLoop is set.
    start(_animationData->getMovement(_list.front()), 0);
}

void ArmatureAnimation::playWithIndexes(const std::vector<int>& indexes, int durationTo, bool loop) {
    std::vector<std::string> names;
    for (int index : indexes)
        if (_animationData && index >= 0 && index < _animationData->getMovementCount())
            names.push_back(_animationData->movementNames[static_cast<size_t>(index)]);
    playWithNames(names, durationTo, loop);
}

void ArmatureAnimation::gotoAndPlay(int frameIndex) {
    if (_movementId.empty()) return;
    _playing = true;
    _paused = false;
    // The frame is clamped to 0 to _duration, so with a duration of 30 asking for 45 gives 30; a
    // jump queues no key events.
    setFrame(static_cast<float>(std::max(0, std::min(frameIndex, _duration))));
}

void ArmatureAnimation::gotoAndPause(int frameIndex) {
    if (_movementId.empty()) return;
    _playing = false;
    _paused = true;
    setFrame(static_cast<float>(std::max(0, std::min(frameIndex, _duration))));
}

template <class Move>
void ArmatureAnimation::eachMovedBone(Move move) {
    Armature* armature = _armature.get();
    if (!armature) return;
    mg::RefHold hold(armature);
    // Bones are gathered first because running move on them can change the armature's bone map.
    mg::Vector<Bone*> bones(armature->getBoneDic().size());
    for (const auto& entry : armature->getBoneDic()) bones.pushBack(entry.second);
    for (Bone* bone : bones)
        if (bone->getArmature() == armature && !bone->getIgnoreMovementBoneData()) move(bone);
}

void ArmatureAnimation::start(MovementData* movement, int loop) {
    mg::RefHold hold(this);  // showing displays runs scripts that may drop the armature
    mg::RefHold holdMovement(movement);
    ++_starts;
    _movementId = movement->name;
    _duration = lastFrameOf(movement);
    // loop -1 takes the movement's own flag, and any positive count means looping: loop 2 gives
    // true, 0 gives false. The tween still receives the raw count.
    _loop = loop < 0 ? movement->loop : loop > 0;
    _playing = true;
    _paused = false;
    eachMovedBone([movement, loop](Bone* bone) {
        bone->getTween()->play(movement->getMovementBoneData(bone->getName()), -1, -1, loop, 0);
    });
    // START is queued before the frame events, so handlers see it first.
    queueMovementEvent(MovementEventType::START);
    setFrame(0);
    // The range begins at -1 so that a key frame at index 0 lies after its start and is reported.
    queueFrameEvents(-1, 0);
}

void ArmatureAnimation::setFrame(float frame) {
    _frame = frame;
    eachMovedBone([frame](Bone* bone) { bone->getTween()->setFrame(frame); });
}

void ArmatureAnimation::queueFrameEvents(float from, float to) {
    Armature* armature = _armature.get();
    if (!armature) return;
    // The current frame is reported truncated: a frame of 12.7 is reported as 12.
    const int current = static_cast<int>(to);
    for (const auto& entry : armature->getBoneDic()) {
        Bone* bone = entry.second;
        bone->getTween()->eventsBetween(from, to, [&](const FrameData* key) {
            // The type field is filler here, because the false flag marks a frame event; the key's
            // own index is the origin frame.
            _events.push_back({false, MovementEventType::START, key->strEvent, bone, key->frameID, current});
        });
    }
}

void ArmatureAnimation::update(float dt) {
    mg::RefHold hold(this);  // showing displays and the handlers run scripts that may drop it
    if (_playing) {
        const float from = _frame;
        // At a speed scale of 1 and a dt of 1/60 the frame advances by exactly 1, so 10 becomes
        // 11.
        float to = from + _speedScale * dt * kFramesPerSecond;
        if (!(to < _duration)) {  // also NaN: the movement ends
            queueFrameEvents(from, static_cast<float>(_duration));
            // Looping needs a positive duration and a finite target; otherwise the movement ends
            // at its last frame.
            if (_loop && _duration > 0 && std::isfinite(to)) {
                queueMovementEvent(MovementEventType::LOOP_COMPLETE);
                // Only one LOOP_COMPLETE is queued even when a long dt wraps several times: with a
                // duration of 30 and a target of 32.5 the frame becomes 2.5.
                to = std::fmod(to, static_cast<float>(_duration));
                queueFrameEvents(-1, to);
                setFrame(to);
            } else {
                // setFrame can show displays whose handlers start another movement, so the count
                // of starts is read before it and compared after it.
                const unsigned int starts = _starts;
                setFrame(static_cast<float>(_duration));
                if (starts == _starts) {  // unless a display's handler played a movement meanwhile
                    _playing = false;
                    queueMovementEvent(MovementEventType::COMPLETE);
                    playNextOfList();
                }
            }
        } else {
            queueFrameEvents(from, to);
            setFrame(to);
        }
    }
    // Dispatch runs while paused or stopped too, so events queued by play or a goto still reach
    // the callbacks.
    dispatchEvents();
}

bool ArmatureAnimation::playNextOfList() {
    if (_list.empty()) return false;
    // When a list without looping ends, the index is left past the end and later calls keep
    // returning false.
    if (++_listIndex >= _list.size()) {
        if (!_listLoop) return false;
        _listIndex = 0;
    }
    MovementData* movement = _animationData ? _animationData->getMovement(_list[_listIndex]) : nullptr;
    if (!movement) return false;
    // List entries always play once each; looping over the list is handled by the wrap above.
    start(movement, 0);
    return true;
}

void ArmatureAnimation::dispatchEvents() {
    if (_events.empty()) return;
    // Handlers may play, replace the callbacks or drop the armature.
    Armature* armature = _armature.get();
    mg::RefHold holdArmature(armature);
    // Moving the queue out means events that handlers queue land in a fresh queue and are
    // dispatched on the next update.
    const std::vector<Event> events = std::move(_events);
    _events.clear();
    for (const Event& event : events) {
        if (event.movement) {
            // Both callbacks are copied so a handler that replaces them does not destroy the
            // function that is running.
            MovementEventCallback callback = _movementEventCallback;
            if (callback) callback(armature, event.type, event.name);
        } else {
            FrameEventCallback callback = _frameEventCallback;
            Bone* bone = event.bone.get();  // null once the bone is gone
            if (callback && bone) callback(bone, event.name, event.originFrameIndex, event.currentFrameIndex);
        }
    }
}

}  // namespace mgstudio
