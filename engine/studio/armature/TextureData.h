#pragma once
#include <string>

#include "engine/base/Vector.h"
#include "engine/studio/armature/ContourData.h"
#include "engine/studio/armature/Record.h"

namespace mgstudio {

// An image of an armature: its name, size, pivot and outlines.
class TextureData : public mg::Ref {
public:
    static TextureData* create() { return createRecord<TextureData>(); }
    TextureData() = default;

    bool init() { return true; }
    void addContourData(ContourData* contourData) {
        if (contourData) contourDataList.pushBack(contourData);
    }
    // Null when index is out of range.
    ContourData* getContourData(int index) const {
        return index >= 0 && index < contourDataList.size() ? contourDataList.at(index) : nullptr;
    }

    std::string name;
    float width = 0, height = 0;
    float pivotX = 0.5f, pivotY = 0.5f;
    mg::Vector<ContourData*> contourDataList;
};

}  // namespace mgstudio
