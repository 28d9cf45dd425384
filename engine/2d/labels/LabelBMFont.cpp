/*
 * Wraps a Label child that does the bitmap-font layout, keeping this node's content size in step
 * with it. Each setter forwards to the child and then calls fitContent. The constructor creates
 * and retains the child, and the destructor releases it, so the child lives exactly as long as
 * this node. initWithString sets the font first and stops there if the font fails.
 */
#include "engine/2d/labels/LabelBMFont.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

// Anchoring the child at zero lines its box up with its position while this node keeps a centred
// anchor. The extra retain is balanced by the release in the destructor.
LabelBMFont::LabelBMFont() : _label(Label::create()) {
    _label->retain();
    _label->setAnchorPoint(Vec2::ZERO);
    addChild(_label);
    _anchorPoint = Vec2(0.5f, 0.5f);
}

LabelBMFont::~LabelBMFont() { _label->release(); }

LabelBMFont* LabelBMFont::create() {
    auto* label = new LabelBMFont();
    label->autorelease();
    return label;
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment, const Vec2& imageOffset) {
    return initAutoreleased(new LabelBMFont(), [&](LabelBMFont* label) {
        return label->initWithString(text, fntFile, width, alignment, imageOffset);
    });
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment, const Vec2& imageOffset) {
    if (!_label->setBMFontFilePath(fntFile, imageOffset)) return false;
    // The offset is stored only after the font loads. setString runs last, so the size it fits
    // reflects the width and alignment just set.
    _imageOffset = imageOffset;
    _label->setMaxLineWidth(width);
    _label->setAlignment(alignment);
    setString(text);
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    _label->setString(text);
    fitContent();
}

void LabelBMFont::setFntFile(const std::string& fntFile, const Vec2& imageOffset) {
    // On failure the earlier font and offset stay, and the size is not refitted.
    if (!_label->setBMFontFilePath(fntFile, imageOffset)) return;
    _imageOffset = imageOffset;
    fitContent();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
    _label->setAlignment(alignment);
    fitContent();
}

void LabelBMFont::setWidth(float width) {
    _label->setMaxLineWidth(width);
    fitContent();
}

void LabelBMFont::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    _label->setLineBreakWithoutSpace(breakWithoutSpace);
    fitContent();
}

void LabelBMFont::setOpacityModifyRGB(bool value) {
    // Both this node and the child take the flag, since the child draws the glyphs.
    Node::setOpacityModifyRGB(value);
    _label->setOpacityModifyRGB(value);
}

// Copies the child's size after every layout change; a setter that skipped this would leave this
// node's box out of step with the child.
void LabelBMFont::fitContent() { setContentSize(_label->getContentSize()); }

}  // namespace mg
