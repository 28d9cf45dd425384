#pragma once

namespace mg {

// One attribute of a mesh's vertex layout.
struct MeshVertexAttrib {
    int size = 0;
    unsigned int type = 0;  // GL enum
    int vertexAttrib = 0;
    int attribSizeBytes = 0;
};

}  // namespace mg
