#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/3d/AttachNode.h"
#include "engine/3d/Mesh.h"
#include "engine/3d/Skeleton3D.h"
#include "engine/base/Map.h"
#include "engine/base/Vector.h"
#include "engine/math/AABB.h"

namespace mg {
struct ObjModel;

// A 3D model as a node: its meshes from an OBJ file (read once per path
// through the cache), its box around them, its skeleton and the nodes that
// follow its bones, textures, blend function, face culling, light mask and
// depth writing. Nothing is drawn.
class Sprite3D : public Node {
public:
    static Sprite3D* create();
    // Null when the model cannot be read (or the texture, when given).
    static Sprite3D* create(const std::string& modelPath);
    static Sprite3D* create(const std::string& modelPath, const std::string& texturePath);
    // The model is read on a worker thread; callback(sprite, callbackParam)
    // then runs once on the main thread, with null when the model (or the
    // texture) cannot be read.
    using AsyncCallback = std::function<void(Sprite3D*, void*)>;
    static void createAsync(const std::string& modelPath, const std::string& texturePath,
                            const AsyncCallback& callback, void* callbackParam);
    static void createAsync(const std::string& modelPath, const AsyncCallback& callback, void* callbackParam);

    ssize_t getMeshCount() const { return _meshes.size(); }
    Mesh* getMeshByIndex(int index) const;
    Mesh* getMeshByName(const std::string& name) const;
    Mesh* getMesh() const { return getMeshByIndex(0); }
    // The sprite's own box: around its meshes when loaded; scripts may change it.
    const AABB& getAABB() const { return _aabb; }
    AABB& aabb() { return _aabb; }

    // On every mesh.
    void setTexture(Texture2D* texture);
    void setTexture(const std::string& path);
    void setBlendFunc(const BlendFunc& blendFunc);
    const BlendFunc& getBlendFunc() const { return _blend; }

    void setCullFaceEnabled(bool enabled) { _cullFaceEnabled = enabled; }
    bool isCullFaceEnabled() const { return _cullFaceEnabled; }
    void setCullFace(unsigned int face) { _cullFace = face; }
    unsigned int getCullFace() const { return _cullFace; }
    void setLightMask(unsigned int mask) { _lightMask = mask; }
    unsigned int getLightMask() const { return _lightMask; }
    void setForceDepthWrite(bool value) { _forceDepthWrite = value; }
    bool isForceDepthWrite() const { return _forceDepthWrite; }

    // Null for a model without bones.
    Skeleton3D* getSkeleton() const { return _skeleton; }
    // The child that follows the bone of that name, made the first time;
    // null when there is no such bone.
    AttachNode* getAttachNode(const std::string& boneName);
    void removeAttachNode(const std::string& boneName);
    void removeAllAttachNode();
    // After the bones moved: their transforms, and the attach nodes on them.
    void onBonesMoved();

protected:
    Sprite3D() = default;
    ~Sprite3D() override;
    bool initWithFile(const std::string& modelPath);
    bool initWithModel(const ObjModel* model);
    // The sprite with the texture of the path on its meshes; null when there
    // is no sprite or the texture cannot be read.
    static Sprite3D* withTexture(Sprite3D* sprite, const std::string& texturePath);
    // createAsync, with no texture for a null texturePath.
    static void loadAsync(const std::string& modelPath, const std::string* texturePath, const AsyncCallback& callback,
                          void* callbackParam);

    Vector<Mesh*> _meshes;
    Skeleton3D* _skeleton = nullptr;  // retained
    Map<std::string, AttachNode*> _attachments;
    AABB _aabb;
    BlendFunc _blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    bool _cullFaceEnabled = true;
    unsigned int _cullFace = 0x0405;  // GL_BACK
    unsigned int _lightMask = 0xFFFFFFFF;
    bool _forceDepthWrite = false;
};

}  // namespace mg
