/*
 * Adds a gravity to the layout parameter and overrides both clone hooks, so a clone stays linear
 * and keeps its gravity.
 */
#include "engine/ui/LinearLayoutParameter.h"

#include "engine/base/Macros.h"
#include "engine/ui/EnumRange.h"

namespace mg {
namespace ui {

LinearLayoutParameter* LinearLayoutParameter::create() {
    return static_cast<LinearLayoutParameter*>((new LinearLayoutParameter())->autorelease());
}

void LinearLayoutParameter::setGravity(LinearGravity gravity) {
    MG_ASSERT_RETURN(inRange(gravity, LinearGravity::NONE, LinearGravity::CENTER_HORIZONTAL), "Invalid linear gravity.");
    _linearGravity = gravity;
}

LayoutParameter* LinearLayoutParameter::createCloneInstance() { return create(); }

void LinearLayoutParameter::copyProperties(LayoutParameter* model) {
    LayoutParameter::copyProperties(model);
    // Gravity is copied only from a linear model; any other kind still passes on its margin
    // through the base call.
    if (auto* linear = dynamic_cast<LinearLayoutParameter*>(model)) _linearGravity = linear->_linearGravity;
}

}  // namespace ui
}  // namespace mg
