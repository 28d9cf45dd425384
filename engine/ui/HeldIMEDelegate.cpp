/*
 * Holds the delegate as a Ref during the base attach and detach, so handlers that let it go cannot
 * free it mid-call.
 */
#include "engine/ui/HeldIMEDelegate.h"

#include "engine/base/RefHold.h"

namespace mg {
namespace ui {

bool HeldIMEDelegate::attachWithIME() {
    RefHold hold(dynamic_cast<Ref*>(this));
    return IMEDelegate::attachWithIME();
}

bool HeldIMEDelegate::detachWithIME() {
    RefHold hold(dynamic_cast<Ref*>(this));
    return IMEDelegate::detachWithIME();
}

}  // namespace ui
}  // namespace mg
