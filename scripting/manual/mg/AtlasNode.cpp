// Hand-written functions of mg.AtlasNode.
#include <tolua++.h>

#include "engine/2d/nodes/AtlasNode.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/BlendFuncBinding.h"

int tolua_mg_AtlasNode_setBlendFunc(lua_State* L) {
    // Two numbers after the node take the deprecated (src, dst) form through the shared template;
    // any other count goes to the generated lua_mg_AtlasNode_setBlendFunc table form.
    return mgbind::setBlendFunc<mg::AtlasNode>(L, mgtext::tolua_mg_AtlasNode_setBlendFunc,
                                               lua_mg_AtlasNode_setBlendFunc);
}
