#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/studio/armature/Record.h"

namespace mgstudio {

// The outline of a texture, as a list of points.
class ContourData : public mg::Ref {
public:
    static ContourData* create() { return createRecord<ContourData>(); }
    ContourData() = default;

    bool init() {
        vertexList.clear();
        return true;
    }
    void addVertex(const mg::Vec2& vertex) { vertexList.push_back(vertex); }

    std::vector<mg::Vec2> vertexList;
};

}  // namespace mgstudio
