#pragma once
#include <string>

#include "engine/2d/labels/LabelProtocol.h"
#include "engine/2d/nodes/AtlasNode.h"

namespace mg {

// A text drawn from a character map: a texture of equal items, the first
// being the character startCharMap. One quad per character; the content size
// is the string's length times the item width by the item height.
class LabelAtlas : public AtlasNode, public LabelProtocol {
public:
    // An empty label with no character map.
    static LabelAtlas* create();
    // Null when the map's file is no image.
    static LabelAtlas* create(const std::string& string, const std::string& charMapFile, int itemWidth,
                              int itemHeight, int startCharMap);
    // The map described by a property list: "textureFilename" (beside the
    // list), "itemWidth", "itemHeight", "firstChar", with "version" 1.
    static LabelAtlas* create(const std::string& string, const std::string& fntFile);

    bool initWithString(const std::string& string, const std::string& charMapFile, int itemWidth, int itemHeight,
                        int startCharMap);
    bool initWithString(const std::string& string, const std::string& fntFile);
    bool initWithString(const std::string& string, Texture2D* texture, int itemWidth, int itemHeight,
                        int startCharMap);

    void setString(const std::string& label) override;
    const std::string& getString() const override { return _string; }
    void updateAtlasValues() override;
    std::string getDescription() const override;

protected:
    LabelAtlas() = default;

    std::string _string;
    int _mapStartChar = 0;
};

}  // namespace mg
