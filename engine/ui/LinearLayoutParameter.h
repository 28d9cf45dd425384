#pragma once
#include "engine/ui/LayoutParameter.h"

namespace mg {
namespace ui {

// Where a vertical or horizontal layout puts a widget across its direction.
class LinearLayoutParameter : public LayoutParameter {
public:
    enum class LinearGravity { NONE = 0, LEFT, TOP, RIGHT, BOTTOM, CENTER_VERTICAL, CENTER_HORIZONTAL };

    static LinearLayoutParameter* create();
    LinearLayoutParameter() { _layoutParameterType = Type::LINEAR; }

    // A value outside the enumeration fails an assertion and changes nothing.
    void setGravity(LinearGravity gravity);
    LinearGravity getGravity() const { return _linearGravity; }

    LayoutParameter* createCloneInstance() override;
    void copyProperties(LayoutParameter* model) override;

protected:
    LinearGravity _linearGravity = LinearGravity::NONE;
};

}  // namespace ui
}  // namespace mg
