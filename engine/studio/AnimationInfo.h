#pragma once
#include <string>

namespace mgstudio {
namespace timeline {

// A named frame range of an action timeline.
struct AnimationInfo {
    AnimationInfo() = default;
    AnimationInfo(std::string otherName, int otherStartIndex, int otherEndIndex)
        : name(std::move(otherName)), startIndex(otherStartIndex), endIndex(otherEndIndex) {}

    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

}  // namespace timeline
}  // namespace mgstudio
