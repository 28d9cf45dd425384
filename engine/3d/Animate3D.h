#pragma once
#include <vector>

#include "engine/3d/Animation3D.h"
#include "engine/actions/ActionInterval.h"

namespace mg {
class Skeleton3D;

// Plays a span of an Animation3D on the bones of the Sprite3D that runs it:
// each step poses the bones the animation moves and moves the sprite's
// attach nodes with them. The span (origin interval, in the animation's
// seconds) lasts originInterval / |speed| (a negative speed plays it
// backwards); the weight mixes the keyed pose into the rest pose. Only the
// last Animate3D started on a skeleton poses it: the one it replaces stops
// posing, and the new one blends in from the pose it finds over the
// class-wide transition time. On anything but a Sprite3D with bones it does
// nothing.
class Animate3D : public ActionInterval {
public:
    // The whole animation; null for none.
    static Animate3D* create(Animation3D* animation);
    // duration seconds from fromTime, cut to the animation's end; null for a
    // negative or non-finite time.
    static Animate3D* create(Animation3D* animation, float fromTime, float duration);
    // Frames startFrame to endFrame at frameRate (above 0) frames a second.
    static Animate3D* createWithFrames(Animation3D* animation, int startFrame, int endFrame, float frameRate = 30.0f);

    float getSpeed() const { return _speed; }
    void setSpeed(float speed);
    float getWeight() const { return _weight; }
    // Clamped to [0, 1] when the bones are posed.
    void setWeight(float weight);
    float getOriginInterval() const { return _originInterval; }
    // Cut to the animation's end.
    void setOriginInterval(float interval);

    static float getTransitionTime() { return s_transitionTime; }
    // Not below 0.
    static void setTransitionTime(float seconds);

    Animate3D* clone() const override;
    Animate3D* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

protected:
    Animate3D() = default;
    ~Animate3D() override;
    bool init(Animation3D* animation, float fromTime, float duration);
    void updateDuration();
    void releaseSkeleton();

    static float s_transitionTime;

    Animation3D* _animation = nullptr;  // retained
    float _start = 0.0f;
    float _originInterval = 0.0f;
    float _speed = 1.0f;
    float _weight = 1.0f;

    // While running: the skeleton (retained), the bones the animation moves
    // with their curves, and the poses the blend starts from (none when it
    // starts at once).
    struct Track {
        Bone3D* bone;
        const Animation3D::Curve* curve;
        Bone3D::Pose from;
    };
    Skeleton3D* _skeleton = nullptr;
    std::vector<Track> _tracks;
    bool _blending = false;
};

}  // namespace mg
