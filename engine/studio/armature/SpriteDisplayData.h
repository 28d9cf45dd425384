#pragma once
#include "engine/studio/armature/BaseData.h"
#include "engine/studio/armature/DisplayData.h"
#include "engine/studio/armature/Record.h"

namespace mgstudio {

// An image shown by a bone, with the transform of its skin.
class SpriteDisplayData : public DisplayData {
public:
    static SpriteDisplayData* create() { return createRecord<SpriteDisplayData>(); }
    SpriteDisplayData() { displayType = DisplayType::Sprite; }

    // Copies the name, and the skin's transform when other is an image too.
    void copy(DisplayData* other) override {
        DisplayData::copy(other);
        if (auto* sprite = dynamic_cast<SpriteDisplayData*>(other)) skinData.copy(&sprite->skinData);
    }

    BaseData skinData;
};

}  // namespace mgstudio
