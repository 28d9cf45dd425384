#pragma once
#include "engine/runtime/IMEDelegate.h"

namespace mg {
namespace ui {

// The input-method side of a widget that takes typed text: the widget is
// held while the input method tells it, and the delegate attached before it,
// of an attach or a detach, since their handlers may let it go.
class HeldIMEDelegate : public IMEDelegate {
public:
    bool attachWithIME() override;
    bool detachWithIME() override;
};

}  // namespace ui
}  // namespace mg
