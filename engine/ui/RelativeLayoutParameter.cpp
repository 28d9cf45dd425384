/*
 * Creates, checks and copies relative layout parameters. The base properties are copied from any
 * model, but the align and both names come only from a relative one.
 */
#include "engine/ui/RelativeLayoutParameter.h"

#include "engine/base/Macros.h"
#include "engine/ui/EnumRange.h"

namespace mg {
namespace ui {

RelativeLayoutParameter* RelativeLayoutParameter::create() {
    return static_cast<RelativeLayoutParameter*>((new RelativeLayoutParameter())->autorelease());
}

void RelativeLayoutParameter::setAlign(RelativeAlign align) {
    // The bounds are the first and last enumerators, so a value cast from outside the list is
    // refused and the old align stays.
    MG_ASSERT_RETURN(inRange(align, RelativeAlign::NONE, RelativeAlign::LOCATION_BELOW_RIGHTALIGN),
                     "Invalid relative align.");
    _relativeAlign = align;
}

LayoutParameter* RelativeLayoutParameter::createCloneInstance() { return create(); }

void RelativeLayoutParameter::copyProperties(LayoutParameter* model) {
    LayoutParameter::copyProperties(model);
    // For a model of another parameter type, the relative fields keep their own values.
    if (auto* relative = dynamic_cast<RelativeLayoutParameter*>(model)) {
        _relativeAlign = relative->_relativeAlign;
        _relativeWidgetName = relative->_relativeWidgetName;
        _relativeLayoutName = relative->_relativeLayoutName;
    }
}

}  // namespace ui
}  // namespace mg
