#pragma once
#include <string>

#include "engine/2d/labels/Label.h"
#include "engine/2d/labels/LabelProtocol.h"
#include "engine/2d/nodes/Node.h"

namespace mg {

// The older system-font label: a node that lays its text out through a
// Label child in a system font, and takes the child's size. Shadow, stroke
// and fill colour are kept in its text definition.
class LabelTTF : public Node, public LabelProtocol {
public:
    static LabelTTF* create();
    // Centred unless told otherwise.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::CENTER,
                            TextVAlignment vAlignment = TextVAlignment::TOP);
    static LabelTTF* createWithFontDefinition(const std::string& text, const FontDefinition& definition);

    LabelTTF();
    ~LabelTTF() override;

    // Left aligned unless told otherwise.
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                        TextVAlignment vAlignment = TextVAlignment::TOP);
    bool initWithStringAndTextDefinition(const std::string& text, const FontDefinition& definition);

    void setTextDefinition(const FontDefinition& definition);
    FontDefinition getTextDefinition() const;

    // The update flags ask for a new texture, which this label does not have;
    // the last one given is kept (getLastUpdateFlag).
    void enableShadow(const Size& offset, float opacity, float blur, bool update = true);
    void disableShadow(bool update = true);
    void enableStroke(const Color3B& color, float size, bool update = true);
    void disableStroke(bool update = true);
    void setFontFillColor(const Color3B& color, bool update = true);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return _label->getString(); }
    TextHAlignment getHorizontalAlignment() const { return _label->getHorizontalAlignment(); }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return _label->getVerticalAlignment(); }
    void setVerticalAlignment(TextVAlignment alignment);
    Size getDimensions() const { return _label->getDimensions(); }
    void setDimensions(const Size& dimensions);
    float getFontSize() const { return _label->getSystemFontSize(); }
    void setFontSize(float fontSize);
    const std::string& getFontName() const { return _label->getSystemFontName(); }
    void setFontName(const std::string& fontName);
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedY() const { return _flippedY; }
    void setBlendFunc(const BlendFunc& blendFunc) { _label->setBlendFunc(blendFunc); }
    const BlendFunc& getBlendFunc() const { return _label->getBlendFunc(); }
    Label* getLabel() const { return _label; }
    bool getLastUpdateFlag() const { return _lastUpdate; }

private:
    void fitContent();

    Label* _label;  // a child, retained
    FontShadow _shadow;
    FontStroke _stroke;
    Color3B _fillColor = Color3B::WHITE;
    bool _flippedX = false;
    bool _flippedY = false;
    bool _lastUpdate = false;
};

}  // namespace mg
