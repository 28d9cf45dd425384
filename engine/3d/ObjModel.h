#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/3d/MeshVertexAttrib.h"

namespace mg {

// A model read from the OBJ subset: positions (v), texture coordinates (vt),
// normals (vn) and faces (f, polygons split into triangles); each object or
// group (o, g) with faces is one mesh. Other lines are skipped, apart from
// the bones of the model's skeleton, a statement of this engine's own:
//     bone NAME X Y Z [PARENT]
// a bone at (X, Y, Z) from its parent (a bone named on an earlier line), or
// from the model when it has none. Names are unique; at most kMaxBones.
struct ObjModel {
    static constexpr size_t kMaxBones = 1024;
    struct BoneData {
        std::string name;
        int parent;  // index in bones, -1 for a root
        std::array<float, 3> translation;
    };
    std::vector<BoneData> bones;

    struct MeshData {
        std::string name;
        std::vector<float> vertices;  // interleaved by attributes
        std::vector<MeshVertexAttrib> attributes;
    };
    std::vector<MeshData> meshes;

    // Null when the file cannot be read, holds no face, a face names a vertex
    // that is not there, or a bone line is not as above.
    static std::shared_ptr<const ObjModel> load(const std::string& path);
    // The same for the text of a model; any thread.
    static std::shared_ptr<const ObjModel> parse(const std::string& text);
};

}  // namespace mg
