/*
 * Creates autoreleased relative boxes; the constructor sets the RELATIVE layout type, so clones
 * made through createCloneInstance get it too.
 */
#include "engine/ui/RelativeBox.h"

namespace mg {
namespace ui {

RelativeBox* RelativeBox::create() { return static_cast<RelativeBox*>((new RelativeBox())->autorelease()); }

RelativeBox* RelativeBox::create(const Size& size) {
    RelativeBox* box = create();
    box->setContentSize(size);
    return box;
}

RelativeBox::RelativeBox() { setLayoutType(Type::RELATIVE); }

Widget* RelativeBox::createCloneInstance() { return create(); }

}  // namespace ui
}  // namespace mg
