#pragma once
#include <string>

#include "spine/SkeletonData.h"

namespace spine {

// A skeleton made from its data: the skin it wears.
struct Skeleton {
    const SkeletonData* data = nullptr;
    std::string skin;
};

}  // namespace spine
