#include "tests/runner/BindingTestKit.h"

#include <string>

#include "engine/2d/Component.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Console.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Touch.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/studio/Bone.h"
#include "scripting/conversions/ObjectConversions.h"

namespace mgtest {
namespace {

// An interval action that only counts its updates.
class ProbeAction : public mg::ActionInterval {
public:
    static ProbeAction* create(float duration) {
        auto* action = new ProbeAction();
        action->initWithDuration(duration);
        action->autorelease();
        return action;
    }
    ProbeAction* clone() const override { return create(_duration); }
    ProbeAction* reverse() const override { return create(_duration); }
};

template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// mgtest.newObject(kind, ...): "Action" [duration, tag], "ActionManager",
// "Bone" (a studio bone), "Component" [name], "Console" (the director's), "Director", "EventDispatcher",
// "GLProgram", "GLProgramState", "Scheduler", "Touch" [id, x, y].
int newObject(lua_State* L) {
    const std::string kind = luaL_checkstring(L, 1);
    if (kind == "Action") {
        auto* action = ProbeAction::create(static_cast<float>(luaL_optnumber(L, 2, 1)));
        action->setTag(static_cast<int>(luaL_optinteger(L, 3, mg::Action::INVALID_TAG)));
        objectToLua(L, "mg.Action", action);
    } else if (kind == "ActionManager") {
        objectToLua(L, "mg.ActionManager", autoreleased(new mg::ActionManager()));
    } else if (kind == "Bone") {
        objectToLua(L, "mgs.Bone", mgstudio::Bone::create());
    } else if (kind == "Component") {
        auto* component = mg::Component::create();
        component->setName(luaL_optstring(L, 2, ""));
        objectToLua(L, "mg.Component", component);
    } else if (kind == "Console") {
        objectToLua(L, "mg.Console", mg::Director::getInstance()->getConsole());
    } else if (kind == "Director") {
        objectToLua(L, "mg.Director", mg::Director::getInstance());
    } else if (kind == "EventDispatcher") {
        objectToLua(L, "mg.EventDispatcher", autoreleased(new mg::EventDispatcher()));
    } else if (kind == "GLProgram") {
        objectToLua(L, "mg.GLProgram", autoreleased(new mg::GLProgram()));
    } else if (kind == "GLProgramState") {
        objectToLua(L, "mg.GLProgramState", mg::GLProgramState::create(autoreleased(new mg::GLProgram())));
    } else if (kind == "Scheduler") {
        objectToLua(L, "mg.Scheduler", autoreleased(new mg::Scheduler()));
    } else if (kind == "Touch") {
        auto* touch = autoreleased(new mg::Touch());
        touch->setTouchInfo(static_cast<int>(luaL_optinteger(L, 2, 0)), static_cast<float>(luaL_optnumber(L, 3, 0)),
                            static_cast<float>(luaL_optnumber(L, 4, 0)));
        objectToLua(L, "mg.Touch", touch);
    } else {
        return luaL_error(L, "no stand-in object of kind '%s'", kind.c_str());
    }
    return 1;
}

// mgtest.consoleLog(): the lines written to the director's console.
int consoleLog(lua_State* L) {
    const auto& lines = mg::Director::getInstance()->getConsole()->getLogLines();
    lua_createtable(L, static_cast<int>(lines.size()), 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        lua_pushstring(L, lines[i].c_str());
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return 1;
}

}  // namespace

void registerBindingTestKit(lua_State* L) {
    lua_getglobal(L, "mgtest");
    lua_pushcfunction(L, newObject);
    lua_setfield(L, -2, "newObject");
    lua_pushcfunction(L, consoleLog);
    lua_setfield(L, -2, "consoleLog");
    lua_pop(L, 1);
}

}  // namespace mgtest
