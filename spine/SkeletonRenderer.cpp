/*
 * Builds the renderer node by loading the skeleton data and the atlas from files. The skin may
 * only change to one that the data declares.
 */
#include "spine/SkeletonRenderer.h"

namespace spine {

SkeletonRenderer::SkeletonRenderer(const std::string& skeletonDataFile, const std::string& atlasFile, float scale)
    : _data(SkeletonData::load(skeletonDataFile, scale)), _atlas(Atlas::load(atlasFile)) {
    init();
    // Set after loading, so the skeleton points at the owned data, or at null when loading failed.
    _skeleton.data = _data.get();
}

SkeletonRenderer* SkeletonRenderer::createWithFile(const std::string& skeletonDataFile, const std::string& atlasFile,
                                                   float scale) {
    auto* renderer = new SkeletonRenderer(skeletonDataFile, atlasFile, scale);
    renderer->autorelease();
    return renderer->isLoaded() ? renderer : nullptr;
}

bool SkeletonRenderer::setSkin(const std::string& skinName) {
    if (!_data || !_data->hasSkin(skinName)) return false;
    _skeleton.skin = skinName;
    return true;
}

}  // namespace spine
