/*
 * Keeps parsed models by path for the whole process. getModel loads and files a model on a miss; a
 * failed load is not filed, so the next call tries again. addModel never replaces a model already
 * filed under its key.
 */
#include "engine/3d/Sprite3DCache.h"

namespace mg {

Sprite3DCache* Sprite3DCache::getInstance() {
    static Sprite3DCache instance;
    return &instance;
}

void Sprite3DCache::destroyInstance() { getInstance()->removeAllSprite3DData(); }

std::shared_ptr<const ObjModel> Sprite3DCache::getModel(const std::string& path) {
    auto found = _models.find(path);
    if (found != _models.end()) return found->second;
    auto model = ObjModel::load(path);
    if (model) _models.emplace(path, model);
    return model;
}

std::shared_ptr<const ObjModel> Sprite3DCache::addModel(const std::string& key,
                                                        std::shared_ptr<const ObjModel> model) {
    // emplace leaves an existing entry untouched and returns it, so the caller gets the model that
    // is filed.
    return _models.emplace(key, std::move(model)).first->second;
}

}  // namespace mg
