#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace mgbuilder {

// One animated property of a sequence: its keyframes in time order. A
// keyframe of the callback channel names a callback and its channel
// (1: the document, 2: the owner).
class MGBSequenceProperty : public mg::Ref {
public:
    struct Keyframe {
        float time = 0.0f;
        std::vector<float> value;
        std::string callback;
        int channel = 1;
    };

    explicit MGBSequenceProperty(const std::string& name) : _name(name) {}
    const std::string& getName() const { return _name; }
    std::vector<Keyframe>& getKeyframes() { return _keyframes; }

private:
    std::string _name;
    std::vector<Keyframe> _keyframes;
};

}  // namespace mgbuilder

namespace mg {
using mgbuilder::MGBSequenceProperty;  // Lua names it mg.MGBSequenceProperty
}
