#pragma once
#include <string>

#include "engine/base/Vector.h"
#include "engine/studio/armature/BaseData.h"
#include "engine/studio/armature/DisplayData.h"
#include "engine/studio/armature/Record.h"

namespace mgstudio {

// A bone of an armature: its name, its parent's name, its rest transform and
// the displays it can show.
class BoneData : public BaseData {
public:
    static BoneData* create() { return createRecord<BoneData>(); }
    BoneData() = default;

    bool init() { return true; }
    void addDisplayData(DisplayData* displayData) {
        if (displayData) displayDataList.pushBack(displayData);
    }
    // Null when index is out of range.
    DisplayData* getDisplayData(int index) const {
        return index >= 0 && index < displayDataList.size() ? displayDataList.at(index) : nullptr;
    }

    std::string name;
    std::string parentName;
    mg::Vector<DisplayData*> displayDataList;
};

}  // namespace mgstudio
