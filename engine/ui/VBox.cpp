/*
 * A layout whose type is fixed to vertical; its factories return autoreleased boxes, and a clone
 * starts as a new vertical box.
 */
#include "engine/ui/VBox.h"

namespace mg {
namespace ui {

VBox* VBox::create() { return static_cast<VBox*>((new VBox())->autorelease()); }

VBox* VBox::create(const Size& size) {
    VBox* box = create();
    box->setContentSize(size);
    return box;
}

VBox::VBox() { setLayoutType(Type::VERTICAL); }

Widget* VBox::createCloneInstance() { return create(); }

}  // namespace ui
}  // namespace mg
