/*
 * Builds Sprite3D nodes from OBJ models in two ways. Synchronous creation reads through
 * Sprite3DCache::getModel. createAsync parses the file in an IO task and files the result in the
 * cache from the task's completion callback. initWithModel turns each mesh record into a Mesh,
 * grows the sprite's box over them and retains a skeleton. Attach nodes are made per bone name on
 * first request and kept both in _attachments and as children; the removal methods keep objects
 * alive while exit handlers re-enter. The texture and blend setters forward to every mesh the
 * sprite has.
 */
#include "engine/3d/Sprite3D.h"

#include <typeinfo>

#include "engine/3d/Sprite3DCache.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/ScriptSupport.h"
#include "engine/platform/AsyncTaskPool.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Director.h"

namespace mg {

Sprite3D* Sprite3D::create() {
    return initAutoreleased(new Sprite3D(), [](Sprite3D* s) { return s->init(); });
}

Sprite3D* Sprite3D::create(const std::string& modelPath) {
    return initAutoreleased(new Sprite3D(), [&](Sprite3D* s) { return s->initWithFile(modelPath); });
}

Sprite3D* Sprite3D::create(const std::string& modelPath, const std::string& texturePath) {
    return withTexture(create(modelPath), texturePath);
}

// A texture that cannot be read makes the whole result null, even though the sprite itself was
// made.
Sprite3D* Sprite3D::withTexture(Sprite3D* sprite, const std::string& texturePath) {
    if (!sprite) return nullptr;
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(texturePath);
    if (!texture) return nullptr;
    sprite->setTexture(texture);
    return sprite;
}

void Sprite3D::createAsync(const std::string& modelPath, const AsyncCallback& callback, void* callbackParam) {
    loadAsync(modelPath, nullptr, callback, callbackParam);
}

void Sprite3D::createAsync(const std::string& modelPath, const std::string& texturePath,
                           const AsyncCallback& callback, void* callbackParam) {
    loadAsync(modelPath, &texturePath, callback, callbackParam);
}

void Sprite3D::loadAsync(const std::string& modelPath, const std::string* texturePath, const AsyncCallback& callback,
                         void* callbackParam) {
    // Model files larger than this are not read.
    constexpr size_t kMaxModelSize = 64u << 20;
    // The path is resolved on the calling thread, before the task is queued; an empty result means
    // the file was not found.
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(modelPath);
    // A shared box for the parsed model: the IO task writes it and the completion lambda reads it,
    // and each lambda's copy of the shared_ptr keeps the box alive.
    auto model = std::make_shared<std::shared_ptr<const ObjModel>>();
    const bool textured = texturePath != nullptr;
    // The texture path is copied by value because texturePath points at the caller's string, which
    // need not outlive this call.
    auto finish = [modelPath, textured, texture = textured ? *texturePath : "", callback, model](void* param) {
        Sprite3D* sprite = nullptr;
        if (*model) {
            // addModel keeps a model already filed under modelPath, so a model loaded meanwhile
            // wins and this parse is dropped; the key is the unresolved path, as getModel uses.
            auto filed = Sprite3DCache::getInstance()->addModel(modelPath, *model);
            sprite = initAutoreleased(new Sprite3D(), [&](Sprite3D* s) { return s->initWithModel(filed.get()); });
        }
        // A failed parse leaves sprite null, and withTexture(nullptr, …) is null too, so the
        // callback gets null in both cases.
        if (callback) callback(textured ? withTexture(sprite, texture) : sprite, param);
    };
    AsyncTaskPool::getInstance()->enqueue(AsyncTaskPool::TaskType::TASK_IO, finish, callbackParam, [fullPath, model] {
        // Leaving *model empty makes the completion report null.
        if (fullPath.empty()) return;
        // The read limit is 64 MiB (64 << 20 bytes).
        const std::vector<unsigned char> bytes = FileUtils::readFullPath(fullPath, kMaxModelSize);
        *model = ObjModel::parse(std::string(bytes.begin(), bytes.end()));
    });
}

Sprite3D::~Sprite3D() {
    MG_SAFE_RELEASE(_skeleton);
    // A script may still hold the box: its value must no longer reach it.
    if (auto* engine = ScriptEngineManager::getInstance()->getScriptEngine()) engine->dropPlainObject(&_aabb, typeid(AABB));
}

bool Sprite3D::initWithFile(const std::string& modelPath) {
    return initWithModel(Sprite3DCache::getInstance()->getModel(modelPath).get());
}

bool Sprite3D::initWithModel(const ObjModel* model) {
    // A null model, which initWithFile passes for a path the cache cannot read, fails here before
    // any mesh is built.
    if (!model || !init()) return false;
    _skeleton = Skeleton3D::create(*model);
    // Retained so the skeleton outlives its autorelease; the destructor releases it.
    MG_SAFE_RETAIN(_skeleton);
    for (const ObjModel::MeshData& data : model->meshes) {
        Mesh* mesh = Mesh::create(data.name, data.vertices, data.attributes);
        _meshes.pushBack(mesh);
        // With no meshes the box keeps its default value.
        _aabb.merge(mesh->getAABB());
    }
    return true;
}

Mesh* Sprite3D::getMeshByIndex(int index) const {
    // Negative and past-the-end indices both give null; with 2 meshes, index 2 is null.
    return index >= 0 && index < static_cast<int>(_meshes.size()) ? _meshes.at(index) : nullptr;
}

Mesh* Sprite3D::getMeshByName(const std::string& name) const {
    // With duplicate names the first mesh in load order wins.
    for (Mesh* mesh : _meshes)
        if (mesh->getName() == name) return mesh;
    return nullptr;
}

void Sprite3D::setTexture(Texture2D* texture) {
    for (Mesh* mesh : _meshes) mesh->setTexture(texture);
}

void Sprite3D::setTexture(const std::string& path) {
    // An unreadable path leaves every mesh's texture as it was.
    if (Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(path)) setTexture(texture);
}

void Sprite3D::setBlendFunc(const BlendFunc& blendFunc) {
    _blend = blendFunc;
    for (Mesh* mesh : _meshes) mesh->setBlendFunc(blendFunc);
}

}  // namespace mg

namespace mg {

AttachNode* Sprite3D::getAttachNode(const std::string& boneName) {
    // A second request for the same bone returns the node made the first time.
    if (AttachNode* found = _attachments.at(boneName)) return found;
    Bone3D* bone = _skeleton ? _skeleton->getBoneByName(boneName) : nullptr;
    if (!bone) return nullptr;
    AttachNode* node = AttachNode::create(bone);
    _attachments.insert(boneName, node);
    // As a child the node is drawn and updated with the sprite; the map lets later calls find it
    // by bone name.
    addChild(node);
    return node;
}

// The exit handlers of the attach nodes run scripts, which may change the
// attach nodes or drop the sprite: only the attach nodes removed here leave
// the map, once their handlers have run.
void Sprite3D::removeAttachNode(const std::string& boneName) {
    AttachNode* node = _attachments.at(boneName);
    if (!node) return;
    // The holds keep the sprite and the node alive while removeFromParent runs exit handlers that
    // may release either.
    RefHold hold(this);
    RefHold holdNode(node);
    node->removeFromParent();
    // A handler may have replaced the entry with a new node; that newer node stays.
    if (_attachments.at(boneName) == node) _attachments.erase(boneName);
}

void Sprite3D::removeAllAttachNode() {
    RefHold hold(this);
    // The copy is iterated so that handlers changing _attachments cannot disturb the loop.
    const Map<std::string, AttachNode*> attachments = _attachments;
    for (const auto& attachment : attachments) attachment.second->removeFromParent();
    // Entries that handlers replaced or added during the first pass stay in the map.
    for (const auto& attachment : attachments)
        if (_attachments.at(attachment.first) == attachment.second) _attachments.erase(attachment.first);
}

void Sprite3D::onBonesMoved() {
    // Bone matrices are updated first so that followBone reads the new transforms.
    if (_skeleton) _skeleton->updateBoneMatrix();
    for (const auto& attachment : _attachments) attachment.second->followBone();
}

}  // namespace mg
