#pragma once
#include "engine/ui/Layout.h"

namespace mg {
namespace ui {

// A layout that places its children against its edges and beside each other.
class RelativeBox : public Layout {
public:
    static RelativeBox* create();
    static RelativeBox* create(const Size& size);
    RelativeBox();

protected:
    Widget* createCloneInstance() override;
};

}  // namespace ui
}  // namespace mg
