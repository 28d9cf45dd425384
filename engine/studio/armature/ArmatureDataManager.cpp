/*
 * A single manager stores armature, animation and texture records in three maps keyed by id. It
 * also keeps a per-file record of the ids each data file added, so that removing a file removes
 * exactly those ids. Asynchronous loads wait in a queue that the scheduler drains one load per
 * tick through loadNext. After each load, loadNext reports the fraction done so far to the load's
 * target.
 */
#include "engine/studio/armature/ArmatureDataManager.h"

#include <algorithm>

#include "engine/base/RefHold.h"
#include "engine/studio/armature/ArmatureFileReader.h"

namespace mgstudio {
namespace {

// Made lazily by getInstance and cleared by destroyInstance or by the instance's destructor.
ArmatureDataManager* instance = nullptr;
const char* const kLoadKey = "ArmatureDataManager.load";

}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    if (!instance) {
        instance = new ArmatureDataManager();
        instance->init();
    }
    return instance;
}

// The pointer is cleared before release, so a getInstance run during teardown builds a fresh
// manager instead of returning the dying one.
void ArmatureDataManager::destroyInstance() {
    ArmatureDataManager* old = instance;
    instance = nullptr;
    if (old) old->release();
}

ArmatureDataManager::~ArmatureDataManager() {
    _scheduler.unschedule(this, kLoadKey);
    // Loads that never ran still hold a retain from queue, which is dropped here.
    for (Load& load : _loads) load.target->release();
    if (instance == this) instance = nullptr;
}

bool ArmatureDataManager::init() {
    _armatureDatas.clear();
    _animationDatas.clear();
    _textureDatas.clear();
    _files.clear();
    return true;
}

// The search is linear over files in the order first seen. An empty file name gives null, so data
// added without a file is never removed by removeArmatureFileInfo.
ArmatureDataManager::FileData* ArmatureDataManager::fileData(const std::string& file) {
    if (file.empty()) return nullptr;
    for (auto& entry : _files)
        if (entry.first == file) return &entry.second;
    _files.emplace_back(file, FileData());
    return &_files.back().second;
}

void ArmatureDataManager::addArmatureData(const std::string& id, ArmatureData* data, const std::string& file) {
    if (!data) return;
    _armatureDatas.insert(id, data);
    if (FileData* names = fileData(file)) names->armatures.push_back(id);
}

void ArmatureDataManager::addAnimationData(const std::string& id, AnimationData* data, const std::string& file) {
    if (!data) return;
    _animationDatas.insert(id, data);
    if (FileData* names = fileData(file)) names->animations.push_back(id);
}

void ArmatureDataManager::addTextureData(const std::string& id, TextureData* data, const std::string& file) {
    if (!data) return;
    _textureDatas.insert(id, data);
    if (FileData* names = fileData(file)) names->textures.push_back(id);
}

void ArmatureDataManager::addArmatureFileInfo(const std::string& configFilePath) {
    ArmatureFileReader::read(configFilePath, this);
}

void ArmatureDataManager::addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                                              const std::string& configFilePath) {
    addSpriteFrameFromFile(plistPath, imagePath, configFilePath);
    addArmatureFileInfo(configFilePath);
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& configFilePath) {
    // Removal goes by recorded id, so whatever data now holds that id is erased, even if it was
    // added later from elsewhere.
    auto it = std::find_if(_files.begin(), _files.end(), [&](const auto& entry) { return entry.first == configFilePath; });
    if (it == _files.end()) return;
    for (const std::string& id : it->second.armatures) _armatureDatas.erase(id);
    for (const std::string& id : it->second.animations) _animationDatas.erase(id);
    for (const std::string& id : it->second.textures) _textureDatas.erase(id);
    _files.erase(it);
}

// Sprite sheets are not read here: skins show their displays by name.
void ArmatureDataManager::addSpriteFrameFromFile(const std::string&, const std::string&, const std::string&) {}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& configFilePath, mg::Ref* target,
                                                   LoadSelector selector) {
    // With an empty plist path, loadNext takes the one-path read.
    queue({"", "", configFilePath, target, selector});
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& imagePath, const std::string& plistPath,
                                                   const std::string& configFilePath, mg::Ref* target,
                                                   LoadSelector selector) {
    queue({imagePath, plistPath, configFilePath, target, selector});
}

void ArmatureDataManager::queue(Load load) {
    // A load without a target or selector is dropped and never reported.
    if (!load.target || !load.selector) return;
    load.target->retain();
    _loads.push_back(load);
    ++_loadsQueued;
    _scheduler.schedule([this](float) { loadNext(); }, this, kLoadKey);
}

void ArmatureDataManager::loadNext() {
    mg::RefHold keep(this);  // the report may drop the manager
    if (_loads.empty()) return;
    Load load = _loads.front();
    _loads.erase(_loads.begin());
    if (load.plistPath.empty())
        addArmatureFileInfo(load.configFilePath);
    else
        addArmatureFileInfo(load.imagePath, load.plistPath, load.configFilePath);
    // With three loads queued, the first report is 1/3 and the last is 1. Loads queued mid-batch
    // raise the denominator.
    const float percent = static_cast<float>(++_loadsDone) / static_cast<float>(_loadsQueued);
    if (_loads.empty()) {
        // Counters reset once the queue drains, so the next batch reports from zero again.
        _loadsQueued = _loadsDone = 0;
        _scheduler.unschedule(this, kLoadKey);
    }
    (load.target->*load.selector)(percent);
    load.target->release();
}

}  // namespace mgstudio
