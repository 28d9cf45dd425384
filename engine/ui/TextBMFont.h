#pragma once
#include <string>

#include "engine/ui/Widget.h"

namespace mg {
namespace ui {

// A text in a bitmap font: the font file's line height sizes its characters
// (in the metric of Text). Without a readable font file it shows nothing.
class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& filename);
    static Ref* createInstance();
    TextBMFont();

    // Reads the "lineHeight" of the file's "common" line; a file that
    // cannot be read, or has none, leaves no font.
    void setFntFile(const std::string& fileName);
    const std::string& getFntFile() const { return _fntFile; }
    void setString(const std::string& value);
    const std::string& getString() const { return _string; }
    long getStringLength() const;
    // The font's line height; 0 without a font.
    float getLineHeight() const { return _lineHeight; }

    Size getVirtualRendererSize() const override;

protected:
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    std::string _fntFile;
    std::string _string;
    float _lineHeight = 0.0f;
};

}  // namespace ui
}  // namespace mg
