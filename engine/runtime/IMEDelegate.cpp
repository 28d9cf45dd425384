/*
 * Ties each delegate's life to the shared dispatcher: the constructor registers it, the destructor
 * removes it, and attach and detach are forwarded.
 */
#include "engine/runtime/IMEDelegate.h"

#include "engine/runtime/IMEDispatcher.h"

namespace mg {

IMEDelegate::IMEDelegate() { IMEDispatcher::sharedDispatcher()->addDelegate(this); }

IMEDelegate::~IMEDelegate() { IMEDispatcher::sharedDispatcher()->removeDelegate(this); }

bool IMEDelegate::attachWithIME() { return IMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this); }

bool IMEDelegate::detachWithIME() { return IMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this); }

const std::string& IMEDelegate::getContentText() {
    // Delegates without text of their own all get a reference to this one static string, which
    // outlives the reference.
    static const std::string none;
    return none;
}

}  // namespace mg
