#pragma once
#include <cstdint>

#include "engine/base/Vector.h"
#include "engine/ui/RichElement.h"
#include "engine/ui/Widget.h"

namespace mg {
namespace ui {

// A widget that lays its elements out in lines: texts character by
// character (in the metric of Text), images and custom nodes whole, breaking
// a line at a line feed and, when the widget keeps its own size, where a line
// would grow wider than the widget. Lines stack from the top with the
// vertical space between them. The layout is made again on formatText, or on
// the next visit after a change.
class RichText : public Widget {
public:
    static RichText* create();
    RichText();
    ~RichText() override;

    // An index outside 0 to the element count inserts nothing.
    void insertElement(RichElement* element, int index);
    void pushBackElement(RichElement* element);
    // An index outside the elements, or an element not in them, removes nothing.
    void removeElement(int index);
    void removeElement(RichElement* element);
    void setVerticalSpace(float space);
    float getVerticalSpace() const { return _verticalSpace; }
    void formatText();
    // The number of lines of the last layout.
    int getLineCount() const { return _lineCount; }

    void ignoreContentAdaptWithSize(bool ignore) override;
    Size getVirtualRendererSize() const override { return _formattedSize; }
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    Vector<RichElement*> _elements;
    Node* _container;  // retained: holds the nodes of the layout
    float _verticalSpace = 0.0f;
    bool _formatDirty = true;
    int _lineCount = 0;
    Size _formattedSize;
};

}  // namespace ui
}  // namespace mg
