#pragma once
// The argument forms that the old containers MGArray (mg::__Array) and
// MGString (mg::__String) check.
#include <tolua++.h>

#include "scripting/manual/deprecated/OldStyleCall.h"

namespace oldcontainer {

using Form = OldStyleCall::Form;

const OldStyleCall::Arg kNumber{Form::Number};

const OldStyleCall::Arg kText{Form::String};

}  // namespace oldcontainer
