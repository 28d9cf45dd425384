#pragma once
#include <memory>
#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Types.h"
#include "spine/Atlas.h"
#include "spine/Skeleton.h"
#include "spine/SkeletonData.h"

namespace spine {

// A node that shows a skeleton: its data and atlas read from files, the
// skin it wears, its time scale, debug switches and blend function. Nothing
// is drawn.
class SkeletonRenderer : public mg::Node {
public:
    // Null when either file cannot be read.
    static SkeletonRenderer* createWithFile(const std::string& skeletonDataFile, const std::string& atlasFile,
                                            float scale = 1.0f);

    bool isLoaded() const { return _data && _atlas; }
    const SkeletonData* getSkeletonData() const { return _data.get(); }
    const Atlas* getAtlas() const { return _atlas.get(); }
    Skeleton* getSkeleton() { return &_skeleton; }

    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }
    void setDebugSlotsEnabled(bool enabled) { _debugSlots = enabled; }
    bool getDebugSlotsEnabled() const { return _debugSlots; }
    void setDebugBonesEnabled(bool enabled) { _debugBones = enabled; }
    bool getDebugBonesEnabled() const { return _debugBones; }
    // The pose is not kept: these have nothing to put back.
    void setBonesToSetupPose() {}
    void setSlotsToSetupPose() {}
    void setToSetupPose() {}
    // True when the skeleton has the skin; then it wears it.
    bool setSkin(const std::string& skinName);

    virtual void setBlendFunc(const mg::BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    virtual const mg::BlendFunc& getBlendFunc() const { return _blendFunc; }

protected:
    SkeletonRenderer(const std::string& skeletonDataFile, const std::string& atlasFile, float scale);

    std::unique_ptr<SkeletonData> _data;
    std::unique_ptr<Atlas> _atlas;
    Skeleton _skeleton;
    float _timeScale = 1.0f;
    bool _debugSlots = false;
    bool _debugBones = false;
    mg::BlendFunc _blendFunc = mg::BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace spine
