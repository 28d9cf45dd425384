/*
 * Makes autoreleased HBox layouts. The constructor sets the horizontal type, and a clone starts as
 * a fresh, empty HBox.
 */
#include "engine/ui/HBox.h"

namespace mg {
namespace ui {

HBox* HBox::create() { return static_cast<HBox*>((new HBox())->autorelease()); }

HBox* HBox::create(const Size& size) {
    HBox* box = create();
    box->setContentSize(size);
    return box;
}

HBox::HBox() { setLayoutType(Type::HORIZONTAL); }

Widget* HBox::createCloneInstance() { return create(); }

}  // namespace ui
}  // namespace mg
