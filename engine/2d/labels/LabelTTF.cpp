/*
 * Wraps a Label child that lays the text out in a system font. The font name, size, dimensions,
 * alignment and text are forwarded to the child, followed by fitContent, which copies the child's
 * content size. Fill colour, shadow and stroke are only stored here: the enable, disable and fill
 * calls neither touch the child nor refit, and only record the update flag. getTextDefinition
 * rebuilds a definition from the child's current settings plus those stored fields.
 */
#include "engine/2d/labels/LabelTTF.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

// Same arrangement as the bitmap-font label: the child is anchored at zero and retained until the
// destructor.
LabelTTF::LabelTTF() : _label(Label::create()) {
    _label->retain();
    _label->setAnchorPoint(Vec2::ZERO);
    addChild(_label);
    _anchorPoint = Vec2(0.5f, 0.5f);
}

LabelTTF::~LabelTTF() { _label->release(); }

LabelTTF* LabelTTF::create() {
    auto* label = new LabelTTF();
    label->autorelease();
    return label;
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return initAutoreleased(new LabelTTF(), [&](LabelTTF* label) {
        return label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

LabelTTF* LabelTTF::createWithFontDefinition(const std::string& text, const FontDefinition& definition) {
    return initAutoreleased(new LabelTTF(), [&](LabelTTF* label) {
        return label->initWithStringAndTextDefinition(text, definition);
    });
}

// Always succeeds. Name, size, dimensions and alignment reach the child before the text, so the
// refit in setString measures the final layout.
bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    _label->setSystemFontName(fontName);
    _label->setSystemFontSize(fontSize);
    _label->setDimensions(dimensions.width, dimensions.height);
    _label->setAlignment(hAlignment, vAlignment);
    setString(text);
    return true;
}

// Also always true; setTextDefinition refits once, and setString refits again with the text.
bool LabelTTF::initWithStringAndTextDefinition(const std::string& text, const FontDefinition& definition) {
    setTextDefinition(definition);
    setString(text);
    return true;
}

void LabelTTF::setTextDefinition(const FontDefinition& definition) {
    _label->setSystemFontName(definition._fontName);
    // The definition carries an integer size, which the child takes as a float.
    _label->setSystemFontSize(static_cast<float>(definition._fontSize));
    _label->setDimensions(definition._dimensions.width, definition._dimensions.height);
    _label->setAlignment(definition._alignment, definition._vertAlignment);
    // These three are kept only here and are never passed to the child.
    _fillColor = definition._fontFillColor;
    _shadow = definition._shadow;
    _stroke = definition._stroke;
    fitContent();
}

FontDefinition LabelTTF::getTextDefinition() const {
    FontDefinition definition;
    definition._fontName = getFontName();
    // Truncated toward zero: a size of 12.5 set with setFontSize comes back here as 12.
    definition._fontSize = static_cast<int>(getFontSize());
    definition._alignment = getHorizontalAlignment();
    definition._vertAlignment = getVerticalAlignment();
    definition._dimensions = getDimensions();
    definition._fontFillColor = _fillColor;
    definition._shadow = _shadow;
    definition._stroke = _stroke;
    return definition;
}

// Only records the shadow values and the flag; nothing is forwarded to the child or refitted.
void LabelTTF::enableShadow(const Size& offset, float opacity, float blur, bool update) {
    _lastUpdate = update;
    _shadow._shadowEnabled = true;
    _shadow._shadowOffset = offset;
    _shadow._shadowOpacity = opacity;
    _shadow._shadowBlur = blur;
}

void LabelTTF::disableShadow(bool update) {
    _lastUpdate = update;
    // Only the enabled flag drops; the offset, opacity and blur stay for getTextDefinition to
    // report.
    _shadow._shadowEnabled = false;
}

void LabelTTF::enableStroke(const Color3B& color, float size, bool update) {
    _lastUpdate = update;
    _stroke._strokeEnabled = true;
    _stroke._strokeColor = color;
    _stroke._strokeSize = size;
}

void LabelTTF::disableStroke(bool update) {
    _lastUpdate = update;
    // The colour and size stay stored, as with the shadow.
    _stroke._strokeEnabled = false;
}

void LabelTTF::setFontFillColor(const Color3B& color, bool update) {
    _lastUpdate = update;
    // Read back only by getTextDefinition.
    _fillColor = color;
}

void LabelTTF::setString(const std::string& text) {
    _label->setString(text);
    fitContent();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    _label->setHorizontalAlignment(alignment);
    fitContent();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
    _label->setVerticalAlignment(alignment);
    fitContent();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    _label->setDimensions(dimensions.width, dimensions.height);
    fitContent();
}

void LabelTTF::setFontSize(float fontSize) {
    _label->setSystemFontSize(fontSize);
    fitContent();
}

void LabelTTF::setFontName(const std::string& fontName) {
    _label->setSystemFontName(fontName);
    fitContent();
}

// Called after each forwarded change so this node's box matches the child's layout.
void LabelTTF::fitContent() { setContentSize(_label->getContentSize()); }

}  // namespace mg
