/*
 * Makes a delegate with a non-throwing new and autoreleases it when the allocation succeeds;
 * otherwise it answers null.
 */
#include "scripting/core/ScheduleHandlerDelegate.h"

#include <new>

namespace mg {

ScheduleHandlerDelegate* ScheduleHandlerDelegate::create() {
    auto* delegate = new (std::nothrow) ScheduleHandlerDelegate();
    if (delegate) delegate->autorelease();
    return delegate;
}

}  // namespace mg
