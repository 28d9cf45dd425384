#pragma once
#include <string>
#include <vector>

#include "engine/base/Map.h"
#include "engine/base/Ref.h"
#include "engine/runtime/SchedulerInUse.h"
#include "engine/studio/armature/AnimationData.h"
#include "engine/studio/armature/ArmatureData.h"
#include "engine/studio/armature/TextureData.h"

namespace mgstudio {

// Holds the armature, animation and texture data that armatures are built
// from, by name, and reads them from armature data files (ArmatureFormat.md).
// The asynchronous form reads one file a frame and reports the share of
// files read so far to its target, which it keeps alive until then.
class ArmatureDataManager : public mg::Ref {
public:
    using LoadSelector = void (mg::Ref::*)(float);

    static ArmatureDataManager* getInstance();
    // Drops the instance; the next getInstance makes a new one.
    static void destroyInstance();
    ArmatureDataManager() = default;
    ~ArmatureDataManager() override;

    bool init();

    // configFilePath: the data file the data came from, if any.
    void addArmatureData(const std::string& id, ArmatureData* data, const std::string& configFilePath = "");
    ArmatureData* getArmatureData(const std::string& id) const { return _armatureDatas.at(id); }
    void removeArmatureData(const std::string& id) { _armatureDatas.erase(id); }
    const mg::Map<std::string, ArmatureData*>& getArmatureDatas() const { return _armatureDatas; }
    void addAnimationData(const std::string& id, AnimationData* data, const std::string& configFilePath = "");
    AnimationData* getAnimationData(const std::string& id) const { return _animationDatas.at(id); }
    void removeAnimationData(const std::string& id) { _animationDatas.erase(id); }
    const mg::Map<std::string, AnimationData*>& getAnimationDatas() const { return _animationDatas; }
    void addTextureData(const std::string& id, TextureData* data, const std::string& configFilePath = "");
    TextureData* getTextureData(const std::string& id) const { return _textureDatas.at(id); }
    void removeTextureData(const std::string& id) { _textureDatas.erase(id); }
    const mg::Map<std::string, TextureData*>& getTextureDatas() const { return _textureDatas; }

    // Reads a data file (a missing or bad one adds nothing, with a log line);
    // the three-path form also adds the sprite frames of plistPath.
    void addArmatureFileInfo(const std::string& configFilePath);
    void addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                             const std::string& configFilePath);
    void addArmatureFileInfoAsync(const std::string& configFilePath, mg::Ref* target, LoadSelector selector);
    void addArmatureFileInfoAsync(const std::string& imagePath, const std::string& plistPath,
                                  const std::string& configFilePath, mg::Ref* target, LoadSelector selector);
    // Removes the data read from that file.
    void removeArmatureFileInfo(const std::string& configFilePath);

    void addSpriteFrameFromFile(const std::string& plistPath, const std::string& imagePath,
                                const std::string& configFilePath = "");
    bool isAutoLoadSpriteFile() const { return _autoLoadSpriteFile; }

private:
    struct FileData {
        std::vector<std::string> armatures, animations, textures;
    };
    struct Load {
        std::string imagePath, plistPath, configFilePath;
        mg::Ref* target;  // retained
        LoadSelector selector;
    };
    // The names read from a file (null for none), made when missing.
    FileData* fileData(const std::string& file);
    void queue(Load load);
    void loadNext();

    mg::Map<std::string, ArmatureData*> _armatureDatas;
    mg::Map<std::string, AnimationData*> _animationDatas;
    mg::Map<std::string, TextureData*> _textureDatas;
    std::vector<std::pair<std::string, FileData>> _files;
    std::vector<Load> _loads;
    size_t _loadsQueued = 0;
    size_t _loadsDone = 0;
    mg::SchedulerInUse _scheduler;  // of the loads
    bool _autoLoadSpriteFile = true;
};

}  // namespace mgstudio
