#include "engine/3d/Sprite3D.h"

#include <typeinfo>

#include "engine/3d/Sprite3DCache.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/ScriptSupport.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/base/Director.h"

namespace mg {

Sprite3D* Sprite3D::create() {
    return initAutoreleased(new Sprite3D(), [](Sprite3D* s) { return s->init(); });
}

Sprite3D* Sprite3D::create(const std::string& modelPath) {
    return initAutoreleased(new Sprite3D(), [&](Sprite3D* s) { return s->initWithFile(modelPath); });
}

Sprite3D* Sprite3D::create(const std::string& modelPath, const std::string& texturePath) {
    Sprite3D* sprite = create(modelPath);
    if (!sprite) return nullptr;
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(texturePath);
    if (!texture) return nullptr;
    sprite->setTexture(texture);
    return sprite;
}

Sprite3D::~Sprite3D() {
    // A script may still hold the box: its value must no longer reach it.
    if (auto* engine = ScriptEngineManager::getInstance()->getScriptEngine()) engine->dropPlainObject(&_aabb, typeid(AABB));
}

bool Sprite3D::initWithFile(const std::string& modelPath) {
    if (!init()) return false;
    auto model = Sprite3DCache::getInstance()->getModel(modelPath);
    if (!model) return false;
    for (const ObjModel::MeshData& data : model->meshes) {
        Mesh* mesh = Mesh::create(data.name, data.vertices, data.attributes);
        _meshes.pushBack(mesh);
        _aabb.merge(mesh->getAABB());
    }
    return true;
}

Mesh* Sprite3D::getMeshByIndex(int index) const {
    return index >= 0 && index < static_cast<int>(_meshes.size()) ? _meshes.at(index) : nullptr;
}

Mesh* Sprite3D::getMeshByName(const std::string& name) const {
    for (Mesh* mesh : _meshes)
        if (mesh->getName() == name) return mesh;
    return nullptr;
}

void Sprite3D::setTexture(Texture2D* texture) {
    for (Mesh* mesh : _meshes) mesh->setTexture(texture);
}

void Sprite3D::setTexture(const std::string& path) {
    if (Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(path)) setTexture(texture);
}

void Sprite3D::setBlendFunc(const BlendFunc& blendFunc) {
    _blend = blendFunc;
    for (Mesh* mesh : _meshes) mesh->setBlendFunc(blendFunc);
}

}  // namespace mg
