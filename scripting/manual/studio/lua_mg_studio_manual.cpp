// The studio module's entry and its hand-written functions: the armature
// animation's event functions, the asynchronous armature data load, the
// bone's flag pair, the timeline cache's getInstance, the action timeline's
// frame-event function and the loader's createTimeline. The manual registrations that add
// them to their classes are generated from the class declarations.
#include "scripting/manual/studio/lua_mg_studio_manual.h"

#include <string>

#include "engine/base/Vector.h"
#include "engine/studio/armature/Armature.h"
#include "engine/studio/armature/ArmatureDataManager.h"
#include "engine/studio/armature/Bone.h"
#include "engine/studio/CSLoader.h"
#include "engine/studio/timeline/ActionTimeline.h"
#include "engine/studio/timeline/ActionTimelineCache.h"
#include "scripting/auto/lua_csloader_auto.h"
#include "scripting/auto/lua_studio_auto.h"
#include "scripting/conversions/LuaBasicConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/manual/lua_module_register.h"
#include "scripting/manual/studio/CustomGUIReader.h"
#include "scripting/manual/studio/LuaArmatureWrapper.h"
#include "scripting/support/BindingSupport.h"

namespace {

using mgstudio::timeline::ActionTimeline;
using mgstudio::timeline::Frame;

// The texts of a hand-written instance function.
struct InstanceTexts {
    const char* luaType;
    const char* typeCheck;  // "#ferror in function '...'."
    const char* nullSelf;   // "invalid 'self' in function '...'\n"
};

// Argument 1 as the engine object of an instance function; null, after the
// report (type check with the error record, or the null-self text), when it
// is no object of the class or a destroyed one, and for a null state.
template <class T>
T* selfOf(lua_State* L, const InstanceTexts& texts) {
    if (!L) return nullptr;
    tolua_Error err;
    if (!tolua_isusertype(L, 1, texts.luaType, 0, &err)) {
        tolua_error(L, texts.typeCheck, &err);
        return nullptr;
    }
    auto* self = static_cast<T*>(tolua_tousertype(L, 1, nullptr));
    if (!self) tolua_error(L, texts.nullSelf, nullptr);
    return self;
}

// Argument 1 must be the class table of luaType.
bool isClassTable(lua_State* L, const char* luaType, const char* typeCheck) {
    tolua_Error err;
    if (tolua_isusertable(L, 1, luaType, 0, &err)) return true;
    tolua_error(L, typeCheck, &err);
    return false;
}

const InstanceTexts kSetIgnore = {"mgs.Bone", "#ferror in function 'setIgnoreMovementBoneData'.",
                                  "invalid 'self' in function 'lua_mg_extension_Bone_setIgnoreMovementBoneData'\n"};
const InstanceTexts kGetIgnore = {"mgs.Bone", "#ferror in function 'getIgnoreMovementBoneData'.",
                                  "invalid 'self' in function 'lua_mg_extension_Bone_getIgnoreMovementBoneData'\n"};
const InstanceTexts kSetFrameEvent = {"mgs.ActionTimeline", "#ferror in function 'setFrameEventCallFunc'.",
                                      "invalid 'self' in function 'lua_mg_ActionTimeline_setFrameEventCallFunc'\n"};

// Calls the Lua function with each frame event, the frame typed by its own
// class. It pushes on and calls the engine's main state at call time, whatever
// state or coroutine set it; the function is released with the callback.
ActionTimeline::FrameEventCallback frameEventCallback(std::shared_ptr<mg::LuaHandlerRef> handler) {
    return [handler](Frame* frame) {
        mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
        stack->pushRefObject(frame, "mgs.Frame");
        stack->callHandler(handler->handler(), 1);
    };
}

const InstanceTexts kSetMovementEvent = {"mgs.ArmatureAnimation", "#ferror in function 'setMovementEventCallFunc'.",
                                         "invalid 'self' in function 'lua_mg_ArmatureAnimation_setMovementEventCallFunc'\n"};
const InstanceTexts kSetArmatureFrameEvent = {"mgs.ArmatureAnimation", "#ferror in function 'setFrameEventCallFunc'.",
                                              "invalid 'self' in function 'lua_mg_ArmatureAnimation_setFrameEventCallFunc'\n"};
const InstanceTexts kAddAsync = {"mgs.ArmatureDataManager", "#ferror in function 'addArmatureFileInfoAsync'.",
                                 "invalid 'self' in function 'lua_mg_ArmatureDataManager_addArmatureFileInfoAsyncCallFunc'\n"};

constexpr auto kArmatureType = mg::ScriptHandlerMgr::HandlerType::ArmatureCallback;

// The function at index filed under a new autoreleased wrapper; the wrapper.
mg::LuaArmatureWrapper* wrapHandler(lua_State* L, int index, int* handler) {
    *handler = toluafix_store_function(L, index, 0);
    auto* wrapper = new mg::LuaArmatureWrapper();
    wrapper->autorelease();
    mg::ScriptHandlerMgr::getInstance()->bindObjectHandler(wrapper, *handler, kArmatureType);
    return wrapper;
}

// Hands an armature event of the wrapper to the script engine.
void dispatchArmatureEvent(mg::LuaArmatureWrapper* wrapper, int kind, void* data) {
    mg::ArmatureEventRecord event(kind, data);
    mg::ObjectValueRecord record(wrapper, &event);
    mg::LuaEngine::getInstance()->dispatchHandlerEvent(static_cast<int>(kArmatureType), &record);
}

// The animation of argument 1 and the function of argument 2 of an event
// function; null after the report.
mgstudio::ArmatureAnimation* eventSetterArguments(lua_State* L, const InstanceTexts& texts, const char* name) {
    auto* self = selfOf<mgstudio::ArmatureAnimation>(L, texts);
    if (!self) return nullptr;
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) {
        luaL_error(L, "'%s' function of ArmatureAnimation has wrong number of arguments: %d, was expecting %d\n", name,
                   argc, 1);
        return nullptr;
    }
    tolua_Error err;
    if (!toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &err)) {
        tolua_error(L, texts.typeCheck, &err);
        return nullptr;
    }
    return self;
}

}  // namespace

int lua_mg_extension_Bone_setIgnoreMovementBoneData(lua_State* L) {
    auto* self = selfOf<mgstudio::Bone>(L, kSetIgnore);
    if (!self) return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc == 1) {
        tolua_Error err;
        if (!tolua_isboolean(L, 2, 0, &err)) {
            tolua_error(L, kSetIgnore.typeCheck, &err);
            return 0;
        }
        self->setIgnoreMovementBoneData(tolua_toboolean(L, 2, 0) != 0);
        return 0;
    }
    return luaL_error(L, "'setIgnoreMovementBoneData' function of Bone  has wrong number of arguments: %d, was expecting %d\n",
                      argc, 1);
}

int lua_mg_extension_Bone_getIgnoreMovementBoneData(lua_State* L) {
    auto* self = selfOf<mgstudio::Bone>(L, kGetIgnore);
    if (!self) return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc == 0) {
        tolua_pushboolean(L, self->getIgnoreMovementBoneData());
        return 1;
    }
    return luaL_error(L, "'getIgnoreMovementBoneData' function of Bone  has wrong number of arguments: %d, was expecting %d\n",
                      argc, 0);
}

// Each callback holds the wrapper through a one-element vector: the wrapper,
// and with it the handler, lives as long as the engine keeps the callback.
int lua_mg_ArmatureAnimation_setMovementEventCallFunc(lua_State* L) {
    auto* self = eventSetterArguments(L, kSetMovementEvent, "setMovementEventCallFunc");
    if (!self) return 0;
    int handler = 0;
    mg::Vector<mg::LuaArmatureWrapper*> holder{wrapHandler(L, 2, &handler)};
    self->setMovementEventCallFunc(
        [handler, holder](mgstudio::Armature* armature, mgstudio::MovementEventType type, const std::string& id) {
            if (!handler) return;
            mg::ArmatureMovementRecord movement(armature, static_cast<int>(type), id);
            dispatchArmatureEvent(holder.at(0), 0, &movement);
        });
    return 0;
}

int lua_mg_ArmatureAnimation_setFrameEventCallFunc(lua_State* L) {
    auto* self = eventSetterArguments(L, kSetArmatureFrameEvent, "setFrameEventCallFunc");
    if (!self) return 0;
    int handler = 0;
    mg::Vector<mg::LuaArmatureWrapper*> holder{wrapHandler(L, 2, &handler)};
    self->setFrameEventCallFunc(
        [handler, holder](mgstudio::Bone* bone, const std::string& name, int originIndex, int currentIndex) {
            if (!handler) return;
            mg::ArmatureFrameRecord frame(bone, name, originIndex, currentIndex);
            dispatchArmatureEvent(holder.at(0), 1, &frame);
        });
    return 0;
}

// (path, function) or (image path, plist path, data path, function).
int lua_mg_ArmatureDataManager_addArmatureFileInfoAsyncCallFunc(lua_State* L) {
    auto* self = selfOf<mgstudio::ArmatureDataManager>(L, kAddAsync);
    if (!self) return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc != 2 && argc != 4)
        return luaL_error(L, "'addArmatureFileInfoAsync' function of ArmatureDataManager has wrong number of arguments: %d, was expecting %d\n",
                          argc, 2);
    tolua_Error err;
    for (int i = 2; i <= argc; ++i) {
        if (!mgbind::isText(L, i, &err)) {
            tolua_error(L, kAddAsync.typeCheck, &err);
            return 0;
        }
    }
    if (!toluafix_check_function(L, argc + 1, "LUA_FUNCTION", 0, &err)) {
        tolua_error(L, kAddAsync.typeCheck, &err);
        return 0;
    }
    std::string paths[3];
    for (int i = 2; i <= argc; ++i) paths[i - 2] = tolua_tostring(L, i, "");
    int handler = 0;
    mg::LuaArmatureWrapper* wrapper = wrapHandler(L, argc + 1, &handler);
    const auto report = static_cast<mgstudio::ArmatureDataManager::LoadSelector>(&mg::LuaArmatureWrapper::reportAsyncLoad);
    if (argc == 2)
        self->addArmatureFileInfoAsync(paths[0], wrapper, report);
    else
        self->addArmatureFileInfoAsync(paths[0], paths[1], paths[2], wrapper, report);
    return 0;
}

// The cache is not reference counted: a plain typed value without script id.
int lua_mg_studio_ActionTimelineCache_getInstance(lua_State* L) {
    if (!isClassTable(L, "mgs.ActionTimelineCache", "#ferror in function 'lua_mg_studio_ActionTimelineCache_getInstance'."))
        return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc == 0) {
        tolua_pushusertype(L, mgstudio::timeline::ActionTimelineCache::getInstance(), "mgs.ActionTimelineCache");
        return 1;
    }
    return luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d\n ",
                      "mgs.ActionTimelineCache:getInstance", argc, 0);
}

int lua_mg_ActionTimeline_setFrameEventCallFunc(lua_State* L) {
    auto* self = selfOf<ActionTimeline>(L, kSetFrameEvent);
    if (!self) return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc != 1)
        return luaL_error(L, "'setFrameEventCallFunc' function of ActionTimeline has wrong number of arguments: %d, was expecting %d\n",
                          argc, 1);
    tolua_Error err;
    if (!toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &err)) {
        tolua_error(L, kSetFrameEvent.typeCheck, &err);
        return 0;
    }
    self->setFrameEventCallFunc(frameEventCallback(mg::LuaHandlerRef::create(toluafix_store_function(L, 2, 0))));
    return 0;
}

int lua_mg_CSLoader_createTimeline(lua_State* L) {
    if (!isClassTable(L, "mg.CSLoader", "#ferror in function 'lua_mg_CSLoader_createTimeline'.")) return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc == 1) {
        std::string fileName;
        if (!stringFromLua(L, 2, &fileName, "mg.CSLoader:createTimeline")) return 0;
        objectToLua<ActionTimeline>(L, "mgs.ActionTimeline", mg::CSLoader::createTimeline(fileName));
        return 1;
    }
    return luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d\n ", "mg.CSLoader:createTimeline", argc, 1);
}

// (class name, create function, properties function): the reader of a widget
// class defined by the script.
int lua_mg_CustomGUIReader_create(lua_State* L) {
    if (!isClassTable(L, "mgs.CustomGUIReader", "#ferror in function 'lua_mg_CustomGUIReader_create'.")) return 0;
    const int argc = lua_gettop(L) - 1;
    std::string className;
    if (argc != 3 || !stringFromLua(L, 2, &className, "mgs.CustomGUIReader:create"))
        return luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d", "mgs.CustomGUIReader:create",
                          argc, 3);
    tolua_Error err;
    if (!toluafix_check_function(L, 3, "LUA_FUNCTION", 0, &err) ||
        !toluafix_check_function(L, 4, "LUA_FUNCTION", 0, &err)) {
        tolua_error(L, "#ferror in function 'lua_mg_CustomGUIReader_create'.", &err);
        return 0;
    }
    const int createHandler = toluafix_store_function(L, 3, 0);
    const int setPropertiesHandler = toluafix_store_function(L, 4, 0);
    objectToLua<mgstudio::CustomGUIReader>(
        L, "mgs.CustomGUIReader", mgstudio::CustomGUIReader::create(className, createHandler, setPropertiesHandler));
    return 1;
}

int lua_mg_studio_CustomGUIReader_register(lua_State* L) {
    static const mgbind::Entry functions[] = {{"create", lua_mg_CustomGUIReader_create}};
    mgbind::registerClass(L, {"mgs", "CustomGUIReader", "mgs.CustomGUIReader", "mg.Ref", nullptr, functions, 1,
                              &typeid(mgstudio::CustomGUIReader)});
    return 1;
}

int lua_mg_studio_open_module(lua_State* L) {
    return openWhenGlobalsExist(L, [](lua_State* L) {
        lua_mg_studio_register_module(L);
        lua_mg_csloader_register_module(L);
        lua_mg_studio_register_manual(L);
        lua_mg_csloader_register_manual(L);
        lua_mg_studio_CustomGUIReader_register(L);
    });
}
