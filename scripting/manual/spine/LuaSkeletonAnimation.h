#pragma once
#include <string>

#include "spine/SkeletonAnimation.h"

// The skeleton animation node that scripts create: it drops the Lua
// handlers filed for it when it goes.
class LuaSkeletonAnimation : public spine::SkeletonAnimation {
public:
    // Autoreleased; null when either file cannot be read.
    static LuaSkeletonAnimation* createWithFile(const char* skeletonDataFile, const char* atlasFile, float scale);

    ~LuaSkeletonAnimation() override;

private:
    LuaSkeletonAnimation(const std::string& skeletonDataFile, const std::string& atlasFile, float scale)
        : spine::SkeletonAnimation(skeletonDataFile, atlasFile, scale) {}
};
