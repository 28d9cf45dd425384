#include "scripting/manual/gl/GLNode.h"

#include "engine/renderer/Renderer.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"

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
    lua_State* L = stack->getState();
    // The stack is left as it was found: the frame may run inside a binding.
    const int top = lua_gettop(L);
    mat4ToLua(L, transform);
    stack->pushIntValue(static_cast<int>(flags));
    stack->callHandler(handler, 2);
    lua_settop(L, top);
}
