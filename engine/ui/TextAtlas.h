#pragma once
#include <string>

#include "engine/ui/Widget.h"

namespace mg {
class LabelAtlas;

namespace ui {

// A text drawn from a character map (an atlas label): the map's file, the
// size of one character's item and the first character of the map.
class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startCharMap);
    static Ref* createInstance();
    TextAtlas();
    ~TextAtlas() override;

    // A map that cannot be read shows nothing; the string is kept.
    void setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startCharMap);
    void setString(const std::string& value);
    const std::string& getString() const { return _string; }
    long getStringLength() const { return static_cast<long>(_string.size()); }
    // Shows the string again with the current map.
    virtual void adaptRenderers();

    Node* getVirtualRenderer() override;
    Size getVirtualRendererSize() const override;

protected:
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    LabelAtlas* _renderer = nullptr;  // retained; null while no map could be read
    std::string _string;
    std::string _charMapFile;
    int _itemWidth = 0;
    int _itemHeight = 0;
    std::string _startCharMap;
};

}  // namespace ui
}  // namespace mg
