#pragma once
#include <string>
#include <vector>

#include "engine/3d/MeshVertexAttrib.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/math/AABB.h"

namespace mg {
class Texture2D;

// One mesh of a 3D sprite: interleaved vertices (position, then texture
// coordinates and normals when the model has them), its box, texture, blend
// function and visibility.
class Mesh : public Ref {
public:
    static Mesh* create(const std::string& name, const std::vector<float>& vertices,
                        const std::vector<MeshVertexAttrib>& attributes);

    const std::string& getName() const { return _name; }
    ssize_t getMeshVertexAttribCount() const { return static_cast<ssize_t>(_attributes.size()); }
    // A default attribute for an index out of range.
    MeshVertexAttrib getMeshVertexAttribute(int index) const;
    int getVertexSizeInBytes() const { return _vertexSizeInBytes; }
    const std::vector<float>& getVertices() const { return _vertices; }
    const AABB& getAABB() const { return _aabb; }

    // Retains the new texture and releases the old one.
    void setTexture(Texture2D* texture);
    // Through the texture cache; a missing file leaves the texture as it was.
    void setTexture(const std::string& path);
    Texture2D* getTexture() const { return _texture; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blend = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blend; }
    void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }

private:
    Mesh() = default;
    ~Mesh() override;

    std::string _name;
    std::vector<float> _vertices;
    std::vector<MeshVertexAttrib> _attributes;
    int _vertexSizeInBytes = 0;
    AABB _aabb;
    Texture2D* _texture = nullptr;
    BlendFunc _blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    bool _visible = true;
};

}  // namespace mg
