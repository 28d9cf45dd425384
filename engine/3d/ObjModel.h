#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/3d/MeshVertexAttrib.h"

namespace mg {

// A model read from the OBJ subset: positions (v), texture coordinates (vt),
// normals (vn) and faces (f, polygons split into triangles); each object or
// group (o, g) with faces is one mesh. Other lines are skipped.
struct ObjModel {
    struct MeshData {
        std::string name;
        std::vector<float> vertices;  // interleaved by attributes
        std::vector<MeshVertexAttrib> attributes;
    };
    std::vector<MeshData> meshes;

    // Null when the file cannot be read, holds no face, or a face names a
    // vertex that is not there.
    static std::shared_ptr<const ObjModel> load(const std::string& path);
    // The same for the text of a model; any thread.
    static std::shared_ptr<const ObjModel> parse(const std::string& text);
};

}  // namespace mg
