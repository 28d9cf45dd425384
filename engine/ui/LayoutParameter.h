#pragma once
#include "engine/base/Ref.h"
#include "engine/ui/Margin.h"

namespace mg {
namespace ui {

// How a layout places one widget: the margin around it, and in the derived
// kinds the rule of the layout type.
class LayoutParameter : public Ref {
public:
    enum class Type { NONE = 0, LINEAR, RELATIVE };

    static LayoutParameter* create();
    LayoutParameter() = default;

    void setMargin(const Margin& margin) { _margin = margin; }
    const Margin& getMargin() const { return _margin; }
    Type getLayoutType() const { return _layoutParameterType; }

    // A new autoreleased parameter of the same kind with the same values.
    LayoutParameter* clone();
    // A new autoreleased parameter of the same kind.
    virtual LayoutParameter* createCloneInstance();
    // Takes the values of model that this kind has; null changes nothing.
    virtual void copyProperties(LayoutParameter* model);

protected:
    Margin _margin;
    Type _layoutParameterType = Type::NONE;
};

}  // namespace ui
}  // namespace mg
