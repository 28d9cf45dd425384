#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/3d/Bone3D.h"

namespace mg {

// A skeletal animation: for each bone it moves, keys of its translation,
// rotation and scale over time. Read from a text file of this engine's own,
// one statement a line ('#' starts a comment):
//
//     animation NAME DURATION          an animation DURATION seconds long
//     translate BONE TIME X Y Z        a key of the animation above: BONE's
//     rotate    BONE TIME X Y Z W      translation, rotation (a quaternion,
//     scale     BONE TIME X Y Z        normalized on reading) or scale at TIME
//
// Other statements are skipped, so a model file may hold its animations.
// The file is refused whole when a statement is cut short, a number is not
// finite, a DURATION is not above 0, a TIME lies outside [0, DURATION], a
// quaternion has no length, a key has no animation above it, or the file
// passes kMaxFileSize bytes or kMaxKeys keys.
class Animation3D : public Ref {
public:
    static constexpr long kMaxFileSize = 16L << 20;
    static constexpr size_t kMaxKeys = 1u << 20;

    template <class T>
    struct Key {
        float time;
        T value;
    };
    // The keys of one bone, each channel sorted by time (a later key of the
    // same time replaces an earlier one). An empty channel keeps the bone's
    // rest value.
    struct Curve {
        std::vector<Key<Vec3>> translation;
        std::vector<Key<Quaternion>> rotation;
        std::vector<Key<Vec3>> scale;
        // The pose at time: between keys linearly (rotations along the
        // shorter arc), before the first and after the last as they are.
        Bone3D::Pose sample(float time, const Bone3D::Pose& rest) const;
    };

    // The animation of that name in the file (the first one for an empty
    // name); null when there is none or the file is refused.
    static Animation3D* create(const std::string& path, const std::string& name = "");

    float getDuration() const { return _duration; }
    const std::map<std::string, Curve>& getBoneCurves() const { return _curves; }

protected:
    Animation3D() = default;
    bool initWithFile(const std::string& path, const std::string& name);

    float _duration = 0.0f;
    std::map<std::string, Curve> _curves;
};

}  // namespace mg
