#include "scripting/conversions/LuaTypeNames.h"

std::unordered_map<std::type_index, std::string> luaTypeNameByTypeId;
std::unordered_map<std::string, std::string> luaTypeNameByClassName;
