#pragma once
// What the builder module's hand-written functions share: the check of one
// argument that raises the binding's report.
#include <tolua++.h>

#include <typeindex>

#include "scripting/conversions/GeometryConversions.h"
#include "scripting/support/BindingSupport.h"

namespace builderbind {

inline void checkArgument(bool passed, lua_State* L, const char* fn, tolua_Error* error) {
    if (!passed) mgbind::ferror(L, fn, error);
}

}  // namespace builderbind
