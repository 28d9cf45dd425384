#pragma once
#include "engine/ui/Layout.h"

namespace mg {
namespace ui {

// A layout that places its children side by side.
class HBox : public Layout {
public:
    static HBox* create();
    static HBox* create(const Size& size);
    HBox();

protected:
    Widget* createCloneInstance() override;
};

}  // namespace ui
}  // namespace mg
