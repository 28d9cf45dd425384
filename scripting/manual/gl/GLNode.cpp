#include "scripting/manual/gl/GLNode.h"

#include <tolua++.h>

#include <new>

#include "engine/renderer/GLProgram.h"
#include "engine/renderer/Renderer.h"
#include "scripting/auto/lua_gl_auto.h"
#include "scripting/auto/lua_gl_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/support/BindingSupport.h"
#include "scripting/support/HandCall.h"

using mg::ScriptHandlerMgr;

void GLNode::draw(mg::Renderer* renderer, const mg::Mat4& transform, uint32_t flags) {
    // Only the director's frame draws; the command is not touched while it runs.
    if (!renderer || renderer->isRendering()) return;
    _customCommand.init(_globalZOrder);
    _customCommand.func = [this, transform, flags]() { runDrawHandler(transform, flags); };
    renderer->addCommand(&_customCommand, this);
}

void GLNode::runDrawHandler(const mg::Mat4& transform, uint32_t flags) {
    const int handler = ScriptHandlerMgr::getInstance()->findObjectHandler(this, ScriptHandlerMgr::HandlerType::GLNodeDraw);
    if (!handler) return;
    mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
    // The stack is left as it was found: the frame may run inside a binding.
    stack->callHandlerWith(handler, [&](lua_State* L) {
        mat4ToLua(L, transform);
        stack->pushIntValue(static_cast<int>(flags));
        return 2;
    });
}

using mgbind::HandCall;

int lua_mg_GLNode_create(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_GLNode_create);
    tolua_Error err;
    call.check(call.isClassTable(&err) && tolua_isnoobj(L, 2, &err), &err);
    auto* node = new (std::nothrow) GLNode();
    if (!node) return call.results(0);
    mgbind::pushNew(L, node, call.text().luaType);
    return call.results(1);
}

int lua_mg_GLNode_setShaderProgram(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_GLNode_setShaderProgram);
    tolua_Error err;
    call.check(call.isSelf(&err) && tolua_isusertype(L, 2, "mg.GLProgram", 0, &err) && tolua_isnoobj(L, 3, &err),
               &err);
    auto node = call.existingSelf<GLNode>();
    auto* program = static_cast<mg::GLProgram*>(tolua_tousertype(L, 2, nullptr));
    node([&](GLNode& n) { n.setGLProgram(program); });
    return call.results(0);
}

// A node that is gone has no handler to hold: the function is not stored.
int lua_mg_GLNode_registerScriptDrawHandler(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_GLNode_registerScriptDrawHandler);
    tolua_Error err;
    call.check(call.isSelf(&err) && !tolua_isvaluenil(L, 2, &err) &&
                   toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &err) && tolua_isnoobj(L, 3, &err),
               &err);
    auto node = call.existingSelf<GLNode>();
    ScopedHandler handler(L, 2);
    ScriptHandlerMgr::getInstance()->bindObjectHandler(node.takeNow(), handler.keep(),
                                                       ScriptHandlerMgr::HandlerType::GLNodeDraw);
    return call.results(0);
}

// A node that is gone has no handler: there is nothing to unbind.
int lua_mg_GLNode_unregisterScriptDrawHandler(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_GLNode_unregisterScriptDrawHandler);
    tolua_Error err;
    call.check(call.isSelf(&err) && tolua_isnoobj(L, 2, &err), &err);
    ScriptHandlerMgr::getInstance()->unbindObjectHandler(call.selfOrNull<GLNode>(),
                                                         ScriptHandlerMgr::HandlerType::GLNodeDraw);
    return call.results(0);
}

// A script can call it (mg.GLNode[".collector"]): only the reference of a
// node Lua owns goes (tolua.takeownership took it).
int lua_mg_GLNode_collect(lua_State* L) {
    mgbind::releaseOwned(L, "mg.GLNode");
    return 0;
}

int lua_mg_GLNode_manual_register(lua_State* L) {
    lua_mg_GLNode_manual_rows(L);
    return 1;
}
