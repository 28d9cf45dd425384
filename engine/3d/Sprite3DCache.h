#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/3d/ObjModel.h"

namespace mg {

// The models read so far, by path. One instance for the process: destroying
// it empties it, and the instance stays usable.
class Sprite3DCache {
public:
    static Sprite3DCache* getInstance();
    static void destroyInstance();

    // The model of the path, read once; null when it cannot be read.
    std::shared_ptr<const ObjModel> getModel(const std::string& path);
    // Files a model read elsewhere under key, unless one is there already;
    // answers the one filed.
    std::shared_ptr<const ObjModel> addModel(const std::string& key, std::shared_ptr<const ObjModel> model);
    void removeSprite3DData(const std::string& key) { _models.erase(key); }
    void removeAllSprite3DData() { _models.clear(); }
    bool hasModel(const std::string& key) const { return _models.count(key) != 0; }

private:
    std::unordered_map<std::string, std::shared_ptr<const ObjModel>> _models;
};

}  // namespace mg
