#pragma once
#include <string>

#include "engine/2d/labels/Label.h"
#include "engine/2d/labels/LabelProtocol.h"
#include "engine/2d/nodes/Node.h"

namespace mg {

// The older bitmap-font label: a node that lays its text out through a
// Label child in the ".fnt" font, and takes the child's size.
class LabelBMFont : public Node, public LabelProtocol {
public:
    static LabelBMFont* create();
    // Null when the font file does not read.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0,
                               TextHAlignment alignment = TextHAlignment::LEFT, const Vec2& imageOffset = Vec2::ZERO);

    LabelBMFont();
    ~LabelBMFont() override;

    // False, changing nothing, when the font file does not read.
    bool initWithString(const std::string& text, const std::string& fntFile, float width = 0,
                        TextHAlignment alignment = TextHAlignment::LEFT, const Vec2& imageOffset = Vec2::ZERO);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return _label->getString(); }
    // Keeps the font when the file does not read.
    void setFntFile(const std::string& fntFile, const Vec2& imageOffset = Vec2::ZERO);
    const std::string& getFntFile() const { return _label->getBMFontFilePath(); }
    const Vec2& getImageOffset() const { return _imageOffset; }
    void setAlignment(TextHAlignment alignment);
    void setWidth(float width);
    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    void setBlendFunc(const BlendFunc& blendFunc) { _label->setBlendFunc(blendFunc); }
    const BlendFunc& getBlendFunc() const { return _label->getBlendFunc(); }
    void setOpacityModifyRGB(bool value) override;
    // The letter sprite at index; null past the text.
    Sprite* getLetter(int index) { return _label->getLetter(index); }
    Label* getLabel() const { return _label; }

private:
    void fitContent();

    Label* _label;  // a child, retained
    Vec2 _imageOffset;
};

}  // namespace mg
