/*
 * Holds a mesh's raw float vertices, its attribute layout and an optional texture, with a box
 * around the positions found at create. The box assumes each vertex begins with three position
 * floats and steps by the sum of the attribute sizes.
 */
#include "engine/3d/Mesh.h"

#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Director.h"

namespace mg {

Mesh* Mesh::create(const std::string& name, const std::vector<float>& vertices,
                   const std::vector<MeshVertexAttrib>& attributes) {
    auto* mesh = new Mesh();
    mesh->autorelease();
    mesh->_name = name;
    mesh->_vertices = vertices;
    mesh->_attributes = attributes;
    // Example: a 12-byte position and 8-byte texture coordinates give 20 bytes, a stride of 5
    // floats.
    for (const MeshVertexAttrib& attribute : attributes) mesh->_vertexSizeInBytes += attribute.attribSizeBytes;
    const size_t stride = static_cast<size_t>(mesh->_vertexSizeInBytes) / sizeof(float);
    // A stride below 3 floats leaves the box empty; a last vertex with fewer than 3 floats is
    // skipped.
    for (size_t i = 0; stride >= 3 && i + 3 <= vertices.size(); i += stride) {
        const Vec3 point(vertices[i], vertices[i + 1], vertices[i + 2]);
        mesh->_aabb.updateMinMax(&point, 1);
    }
    return mesh;
}

Mesh::~Mesh() {
    if (_texture) _texture->release();
}

MeshVertexAttrib Mesh::getMeshVertexAttribute(int index) const {
    // An index out of range gives a default attribute.
    if (index < 0 || static_cast<size_t>(index) >= _attributes.size()) return {};
    return _attributes[index];
}

void Mesh::setTexture(Texture2D* texture) {
    // Retaining before releasing keeps the texture alive when the same one is set again.
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

void Mesh::setTexture(const std::string& path) {
    // An image the cache cannot load keeps the current texture.
    if (Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(path)) setTexture(texture);
}

}  // namespace mg
