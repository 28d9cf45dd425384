/*
 * Wraps one retained LabelAtlas as a protected child and keeps the atlas settings so that the
 * label can be rebuilt. setProperty stores every setting and replaces the label, while setString
 * only hands the new string to the existing label. A label is made only when both item sizes are
 * positive and the factory returns one. Otherwise the widget has no renderer, reports a zero size
 * and serves as its own virtual renderer.
 */
#include "engine/ui/TextAtlas.h"

#include "engine/2d/labels/LabelAtlas.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"

namespace mg {
namespace ui {

TextAtlas* TextAtlas::create() { return static_cast<TextAtlas*>((new TextAtlas())->autorelease()); }

TextAtlas* TextAtlas::create(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startCharMap) {
    TextAtlas* text = create();
    text->setProperty(stringValue, charMapFile, itemWidth, itemHeight, startCharMap);
    return text;
}

Ref* TextAtlas::createInstance() { return create(); }

TextAtlas::TextAtlas() = default;

TextAtlas::~TextAtlas() { MG_SAFE_RELEASE(_renderer); }

void TextAtlas::setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
                            int itemHeight, const std::string& startCharMap) {
    _string = stringValue;
    _charMapFile = charMapFile;
    _itemWidth = itemWidth;
    _itemHeight = itemHeight;
    _startCharMap = startCharMap;
    // The old renderer's exit handlers may let the text go, or set the
    // property again: the renderer is made from what is set once it is gone.
    RefHold hold(this);
    if (LabelAtlas* old = _renderer) {
        // _renderer is cleared before the child is removed. A nested setProperty from an exit
        // handler then finds no old label and builds its own, and the check below returns so that
        // this call keeps that label instead of overwriting it.
        _renderer = nullptr;
        removeProtectedChild(old);
        old->release();
        if (_renderer) return;
    }
    if (_itemWidth > 0 && _itemHeight > 0)
        _renderer = LabelAtlas::create(_string, _charMapFile, _itemWidth, _itemHeight,
                                       _startCharMap.empty() ? 0 : static_cast<unsigned char>(_startCharMap[0]));
    if (_renderer) {
        // This retain is balanced by the release in the destructor or in the next setProperty.
        _renderer->retain();
        _renderer->setAnchorPoint(Vec2::ZERO);
        addProtectedChild(_renderer, -1);
    }
    refreshContentSize();
}

void TextAtlas::setString(const std::string& value) {
    _string = value;
    adaptRenderers();
}

void TextAtlas::adaptRenderers() {
    // The comparison skips resetting an unchanged string. Without a renderer the string is only
    // stored, and it is shown once setProperty builds a label.
    if (_renderer && _renderer->getString() != _string) _renderer->setString(_string);
    refreshContentSize();
}

Node* TextAtlas::getVirtualRenderer() { return _renderer ? static_cast<Node*>(_renderer) : this; }

Size TextAtlas::getVirtualRendererSize() const { return _renderer ? _renderer->getContentSize() : Size::ZERO; }

Widget* TextAtlas::createCloneInstance() { return create(); }

void TextAtlas::copySpecialProperties(Widget* model) {
    // A model that is not a TextAtlas leaves this one unchanged; otherwise the label is rebuilt
    // from the model's settings.
    if (auto* text = dynamic_cast<TextAtlas*>(model))
        setProperty(text->_string, text->_charMapFile, text->_itemWidth, text->_itemHeight, text->_startCharMap);
}

}  // namespace ui
}  // namespace mg
