/*
 * Builds autoreleased script skeleton nodes, returning null when the node is not loaded, and on
 * destruction has the script handler manager remove the node's handlers.
 */
#include "scripting/manual/spine/LuaSkeletonAnimation.h"

#include "scripting/core/ScriptHandlerMgr.h"

LuaSkeletonAnimation* LuaSkeletonAnimation::createWithFile(const char* skeletonDataFile, const char* atlasFile,
                                                           float scale) {
    auto* node = new LuaSkeletonAnimation(skeletonDataFile, atlasFile, scale);
    node->autorelease();
    return node->isLoaded() ? node : nullptr;
}

LuaSkeletonAnimation::~LuaSkeletonAnimation() { mg::ScriptHandlerMgr::getInstance()->removeObjectAllHandlers(this); }
