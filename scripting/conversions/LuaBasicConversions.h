#pragma once
// Everything the bindings convert with: the type-name maps and error report,
// the scalar, table and container readers and writers, and the object
// push/read templates.
#include "scripting/conversions/ContainerConversions.h"
#include "scripting/conversions/ConversionErrors.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/conversions/ScalarConversions.h"
