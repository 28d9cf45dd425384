/*
 * Drives a skeleton's bone poses from an Animation3D. The create functions check the span.
 * startWithTarget binds to the target sprite's skeleton, claims it as driver and records each
 * animated bone with its curve and current pose. update samples those curves and writes the poses.
 * Duration is recomputed from the origin interval and speed whenever either changes. The
 * skeleton's driver pointer is the shared state: update does nothing once another Animate3D has
 * taken over, and stop clears the driver only if this action still holds it.
 */
#include "engine/3d/Animate3D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/3d/Skeleton3D.h"
#include "engine/3d/Sprite3D.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {
namespace {

// Interpolates two poses part by part: t of 0 gives a, 1 gives b, and rotation is slerped.
Bone3D::Pose mix(const Bone3D::Pose& a, const Bone3D::Pose& b, float t) {
    Bone3D::Pose pose;
    pose.translation = a.translation.lerp(b.translation, t);
    pose.scale = a.scale.lerp(b.scale, t);
    Quaternion::slerp(a.rotation, b.rotation, t, &pose.rotation);
    return pose;
}

}  // namespace

// Shared by every Animate3D: the seconds a newly started action takes to blend in from the pose it
// finds.
float Animate3D::s_transitionTime = 0.1f;

Animate3D* Animate3D::create(Animation3D* animation) {
    // A null animation is passed on with zero duration, so init refuses it.
    return create(animation, 0.0f, animation ? animation->getDuration() : 0.0f);
}

Animate3D* Animate3D::create(Animation3D* animation, float fromTime, float duration) {
    return initAutoreleased(new Animate3D(), [&](Animate3D* a) { return a->init(animation, fromTime, duration); });
}

Animate3D* Animate3D::createWithFrames(Animation3D* animation, int startFrame, int endFrame, float frameRate) {
    // The negated test also rejects a NaN frame rate. Example: frames 15 to 45 at 30 fps start at
    // 0.5 s and last 1 s.
    if (!(frameRate > 0.0f) || endFrame < startFrame) return nullptr;
    // Casting before subtracting keeps the difference from overflowing int when the frames are far
    // apart.
    return create(animation, startFrame / frameRate, (static_cast<float>(endFrame) - startFrame) / frameRate);
}

bool Animate3D::init(Animation3D* animation, float fromTime, float duration) {
    if (!animation || !std::isfinite(fromTime) || !std::isfinite(duration) || fromTime < 0.0f || duration < 0.0f)
        return false;
    _animation = animation;
    _animation->retain();
    // A start past the animation's end is clamped to that end, which leaves an origin interval of
    // 0.
    _start = std::min(fromTime, animation->getDuration());
    setOriginInterval(duration);
    return true;
}

Animate3D::~Animate3D() {
    releaseSkeleton();
    MG_SAFE_RELEASE(_animation);
}

void Animate3D::setSpeed(float speed) {
    if (!std::isfinite(speed)) return;
    _speed = speed;
    updateDuration();
}

void Animate3D::setWeight(float weight) {
    if (std::isfinite(weight)) _weight = weight;
}

void Animate3D::setOriginInterval(float interval) {
    if (!(interval >= 0.0f) || !_animation) return;
    // Example: in a 2 s animation started at 1.5 s, an interval of 1 is cut to 0.5.
    _originInterval = std::min(interval, _animation->getDuration() - _start);
    updateDuration();
}

void Animate3D::setTransitionTime(float seconds) {
    if (seconds >= 0.0f && std::isfinite(seconds)) s_transitionTime = seconds;
}

void Animate3D::updateDuration() {
    const float speed = std::fabs(_speed);
    // Zero speed gives FLT_MAX, so the action does not complete. Example: an interval of 2 at
    // speed -0.5 lasts 4 s; the floor keeps the duration above zero.
    const float duration = speed > 0.0f ? _originInterval / speed : FLT_MAX;
    _duration = std::max(FLT_EPSILON, std::isfinite(duration) ? duration : FLT_MAX);  // the clock runs on
}

Animate3D* Animate3D::clone() const {
    // The copy is built from the stored, already clamped span; speed goes through setSpeed so the
    // copy's duration is recomputed.
    Animate3D* copy = create(_animation, _start, _originInterval);
    if (copy) {
        copy->_weight = _weight;
        copy->setSpeed(_speed);
    }
    return copy;
}

Animate3D* Animate3D::reverse() const {
    Animate3D* copy = clone();
    // A flipped sign makes update sample the span from its end backwards.
    if (copy) copy->setSpeed(-_speed);
    return copy;
}

void Animate3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Dropping the skeleton and tracks of an earlier run keeps a restarted action from holding
    // stale bones or an extra retain.
    releaseSkeleton();
    auto* sprite = dynamic_cast<Sprite3D*>(target);
    _skeleton = sprite ? sprite->getSkeleton() : nullptr;
    if (!_skeleton) return;
    _skeleton->retain();
    // Curves naming bones the skeleton lacks are skipped; each track keeps the bone's current pose
    // as the start of the blend.
    for (const auto& curve : _animation->getBoneCurves())
        if (Bone3D* bone = _skeleton->getBoneByName(curve.first)) _tracks.push_back({bone, &curve.second, bone->getPose()});
    // Blending only when another driver was active means a first start goes straight to the keyed
    // pose.
    _blending = _skeleton->getDriver() != nullptr && _skeleton->getDriver() != this;
    _skeleton->setDriver(this);
}

void Animate3D::stop() {
    // Another action may have taken the skeleton since; leaving its driver untouched keeps that
    // one posing.
    if (_skeleton && _skeleton->getDriver() == this) _skeleton->setDriver(nullptr);
    releaseSkeleton();
    ActionInterval::stop();
}

void Animate3D::releaseSkeleton() {
    _tracks.clear();
    MG_SAFE_RELEASE_NULL(_skeleton);
}

void Animate3D::update(float time) {
    if (!_skeleton || _skeleton->getDriver() != this) return;
    // With a negative speed, time 0 maps to the span's end. Example: start 1, interval 2 and time
    // 0.25 at speed -1 sample 1 + 0.75 * 2 = 2.5.
    const float span = _speed < 0.0f ? 1.0f - time : time;
    const float at = _start + span * _originInterval;
    const float weight = std::max(0.0f, std::min(1.0f, _weight));
    // Example: with the default 0.1 s and _elapsed of 0.05, blend is 0.5, halfway from the
    // recorded pose.
    const float blend = !_blending || s_transitionTime <= 0.0f ? 1.0f : std::min(1.0f, _elapsed / s_transitionTime);
    for (const Track& track : _tracks) {
        const Bone3D::Pose& rest = track.bone->getRestPose();
        // Weight 0 leaves the rest pose and 1 the sampled pose; channels without keys fall back to
        // rest.
        const Bone3D::Pose pose = mix(rest, track.curve->sample(at, rest), weight);
        track.bone->setPose(blend < 1.0f ? mix(track.from, pose, blend) : pose);
    }
    if (auto* sprite = dynamic_cast<Sprite3D*>(getTarget())) sprite->onBonesMoved();
}

}  // namespace mg
