/*
 * Clones layout parameters in two virtual steps: createCloneInstance makes a fresh object of the
 * same kind, and copyProperties fills in the values that kind holds.
 */
#include "engine/ui/LayoutParameter.h"

namespace mg {
namespace ui {

LayoutParameter* LayoutParameter::create() {
    return static_cast<LayoutParameter*>((new LayoutParameter())->autorelease());
}

LayoutParameter* LayoutParameter::clone() {
    LayoutParameter* copy = createCloneInstance();
    copy->copyProperties(this);
    return copy;
}

LayoutParameter* LayoutParameter::createCloneInstance() { return create(); }

void LayoutParameter::copyProperties(LayoutParameter* model) {
    if (model) _margin = model->_margin;
}

}  // namespace ui
}  // namespace mg
