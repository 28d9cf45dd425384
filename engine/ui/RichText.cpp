#include "engine/ui/RichText.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/2d/nodes/Sprite.h"
#include "engine/base/RefHold.h"
#include "engine/base/Utf8.h"
#include "engine/ui/RichElementCustomNode.h"
#include "engine/ui/RichElementImage.h"
#include "engine/ui/RichElementText.h"
#include "engine/ui/Text.h"

namespace mg {
namespace ui {
namespace {

// Lines of nodes as they fill up; a node is placed when its line is done.
class LineFiller {
public:
    explicit LineFiller(float wrapWidth) : _wrapWidth(wrapWidth) {}

    // Whether a piece of this width still fits on the current line.
    bool fits(float width) const { return _wrapWidth <= 0.0f || _lines.back().width + width <= _wrapWidth; }
    void add(Node* node) {
        Line& line = _lines.back();
        const Size size = node->getContentSize();
        line.nodes.push_back(node);
        line.width += size.width;
        line.height = std::max(line.height, size.height);
    }
    void newLine() { _lines.emplace_back(); }
    bool lineEmpty() const { return _lines.back().nodes.empty(); }

    // Places the nodes in container from the top down; answers the size they take.
    Size place(Node* container, float verticalSpace) const {
        float width = 0.0f, height = 0.0f;
        for (const Line& line : _lines) width = std::max(width, line.width);
        for (const Line& line : _lines) height += line.height;
        height += verticalSpace * static_cast<float>(_lines.size() - 1);
        float top = height;
        for (const Line& line : _lines) {
            float x = 0.0f;
            for (Node* node : line.nodes) {
                node->setAnchorPoint(Vec2::ZERO);
                node->setPosition(x, top - line.height);
                // The enter handlers of the nodes before may have shown it elsewhere.
                if (!node->getParent()) container->addChild(node);
                x += node->getContentSize().width;
            }
            top -= line.height + verticalSpace;
        }
        return _lines.size() == 1 && _lines.front().nodes.empty() ? Size::ZERO : Size(width, height);
    }
    int lineCount() const { return static_cast<int>(_lines.size()); }

private:
    struct Line {
        std::vector<Node*> nodes;
        float width = 0.0f;
        float height = 0.0f;
    };
    float _wrapWidth;
    std::vector<Line> _lines{1};
};

Text* textNode(const RichElementText& element, const std::string& text) {
    Text* node = Text::create(text, element.getFontName(), static_cast<int>(element.getFontSize()));
    node->setTextColor(Color4B(element.getColor(), element.getOpacity()));
    return node;
}

// Breaks a text into pieces that fit, character by character.
void addText(LineFiller& lines, const RichElementText& element) {
    const std::string& text = element.getText();
    const float advance = element.getFontSize() / 2.0f;
    std::string piece;
    float pieceWidth = 0.0f;
    auto flush = [&] {
        if (!piece.empty()) lines.add(textNode(element, piece));
        piece.clear();
        pieceWidth = 0.0f;
    };
    const size_t length = Utf8::length(text);
    for (size_t i = 0; i < length; ++i) {
        const std::string character = Utf8::substring(text, i, 1);
        if (character == "\n") {
            flush();
            lines.newLine();
            continue;
        }
        if ((!piece.empty() || !lines.lineEmpty()) && !lines.fits(pieceWidth + advance)) {
            flush();
            lines.newLine();
        }
        piece += character;
        pieceWidth += advance;
    }
    flush();
}

void addNode(LineFiller& lines, Node* node) {
    if (!lines.lineEmpty() && !lines.fits(node->getContentSize().width)) lines.newLine();
    lines.add(node);
}

}  // namespace

RichText* RichText::create() { return static_cast<RichText*>((new RichText())->autorelease()); }

RichText::RichText() : _container(Node::create()) {
    _container->retain();
    addProtectedChild(_container);
}

RichText::~RichText() { _container->release(); }

void RichText::insertElement(RichElement* element, int index) {
    if (!element || index < 0 || index > static_cast<int>(_elements.size())) return;
    _elements.insert(index, element);
    _formatDirty = true;
}

void RichText::pushBackElement(RichElement* element) {
    if (!element) return;
    _elements.pushBack(element);
    _formatDirty = true;
}

void RichText::removeElement(int index) {
    if (index < 0 || index >= static_cast<int>(_elements.size())) return;
    RefHold hold(this);  // the element's node may be this text's last owner
    _elements.erase(index);
    _formatDirty = true;
}

void RichText::removeElement(RichElement* element) {
    if (!element || !_elements.contains(element)) return;
    RefHold hold(this);  // the element's node may be this text's last owner
    _elements.eraseObject(element);
    _formatDirty = true;
}

void RichText::setVerticalSpace(float space) {
    _verticalSpace = space;
    _formatDirty = true;
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    _formatDirty = true;
}

void RichText::formatText() {
    // The exit and enter handlers of the nodes shown may let the text or its
    // elements go: the text and the elements (with their nodes) are held.
    RefHold hold(this);
    _formatDirty = false;
    _container->removeAllChildren();
    const Vector<RichElement*> elements(_elements);
    LineFiller lines(_ignoreSize ? 0.0f : _customSize.width);
    for (RichElement* element : elements) {
        switch (element->getType()) {
        case RichElement::Type::TEXT: addText(lines, *static_cast<RichElementText*>(element)); break;
        case RichElement::Type::IMAGE:
            if (Sprite* image = Sprite::create(static_cast<RichElementImage*>(element)->getFilePath())) {
                image->setColor(element->getColor());
                image->setOpacity(element->getOpacity());
                addNode(lines, image);
            }
            break;
        case RichElement::Type::CUSTOM: {
            Node* node = static_cast<RichElementCustomNode*>(element)->getCustomNode();
            if (node && !node->getParent()) addNode(lines, node);  // a node shown elsewhere stays there
            break;
        }
        }
    }
    _formattedSize = lines.place(_container, _verticalSpace);
    _lineCount = _formattedSize.width > 0.0f || _formattedSize.height > 0.0f ? lines.lineCount() : 0;
    refreshContentSize();
}

void RichText::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (_visible && _formatDirty) formatText();
    Widget::visit(renderer, parentTransform, parentFlags);
}

}  // namespace ui
}  // namespace mg
