#pragma once
// What the hand-written functions of mg.Node and mg.Scene share.
#include <tolua++.h>

#include "scripting/conversions/GeometryConversions.h"
#include "scripting/support/BindingSupport.h"
#include "scripting/support/FunctionText.h"

namespace nodebind {

using Binding = mgbind::FunctionText;

inline int count(lua_State* L, const Binding& binding, int argc, int expected) {
    return mgbind::wrongCount(L, mgbind::kInstance, binding.label, argc, expected);
}

}  // namespace nodebind
