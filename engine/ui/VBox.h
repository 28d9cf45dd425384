#pragma once
#include "engine/ui/Layout.h"

namespace mg {
namespace ui {

// A layout that places its children one under another.
class VBox : public Layout {
public:
    static VBox* create();
    static VBox* create(const Size& size);
    VBox();

protected:
    Widget* createCloneInstance() override;
};

}  // namespace ui
}  // namespace mg
