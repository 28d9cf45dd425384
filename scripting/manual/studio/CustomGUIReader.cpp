/*
 * Lets a script define a widget class and exposes that to Lua. create builds a reader, and
 * initWithHandlers files it under its class name in the object factory and in both GUI reader
 * maps, while the name-keyed table holds the current reader. The factory's creator calls
 * makeWidget, which runs the script's create function. The GUI reader's parse callback,
 * applyCustomProperties, passes the options as JSON text to the properties function. The
 * destructor removes the registrations only while this reader is still the one filed, then
 * releases both functions.
 */
#include "scripting/manual/studio/CustomGUIReader.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <map>
#include <string>

#include "engine/base/ObjectFactory.h"
#include "engine/studio/reader/GUIReader.h"
#include "scripting/auto/lua_csloader_auto.h"
#include "scripting/auto/lua_studio_auto.h"
#include "scripting/auto/lua_studio_auto_texts.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/core/LuaStack.h"
#include "scripting/manual/studio/StudioBindings.h"
#include "scripting/support/BindingSupport.h"
#include "scripting/support/HandCall.h"

namespace mgstudio {
namespace {

// The reader of each class name, which holds its first reference.
std::map<std::string, CustomGUIReader*>& readers() {
    // Allocated once and never freed, so the map is never destroyed and a reader's destructor that
    // runs late still finds it.
    static auto* byName = new std::map<std::string, CustomGUIReader*>();
    return *byName;
}

}  // namespace

CustomGUIReader* CustomGUIReader::create(const std::string& className, int createHandler, int setPropertiesHandler) {
    auto* reader = new CustomGUIReader();
    reader->initWithHandlers(className, createHandler, setPropertiesHandler);
    // A reference to the map slot, created null for a new name, so the replacement below writes in
    // place.
    CustomGUIReader*& filed = readers()[className];
    // The reader replaced goes, with its functions, at the end of the frame:
    // it may be running now.
    if (filed) filed->autorelease();
    filed = reader;
    return reader;
}

CustomGUIReader::~CustomGUIReader() {
    // Let go while it still reads its class (a script released it): the
    // class is unknown from now on.
    auto filed = readers().find(_widgetClassName);
    // Only the reader still filed undoes the registrations. If reader A is replaced by B, A's
    // destructor finds B in the slot and leaves B's registrations alone.
    if (filed != readers().end() && filed->second == this) {
        readers().erase(filed);
        mg::ObjectFactory::getInstance()->registerType({_widgetClassName, nullptr});
        GUIReader* guiReader = GUIReader::getInstance();
        auto object = guiReader->getParseObjectMap()->find(_widgetClassName);
        // The same check is made in the parse map, so an entry of another reader under this name
        // is kept.
        if (object != guiReader->getParseObjectMap()->end() && object->second == this) {
            guiReader->getParseObjectMap()->erase(object);
            guiReader->getParseCallBackMap()->erase(_widgetClassName);
        }
    }
    auto* engine = mg::LuaEngine::getInstance();
    // A zero handler means none and is not released; each one is zeroed after its release.
    for (int* handler : {&_createHandler, &_setPropertiesHandler}) {
        if (*handler) engine->releaseHandler(*handler);
        *handler = 0;
    }
}

void CustomGUIReader::initWithHandlers(const std::string& className, int createHandler, int setPropertiesHandler) {
    _widgetClassName = className;
    _createHandler = createHandler;
    _setPropertiesHandler = setPropertiesHandler;
    // The creator captures this, so it stays valid only until the destructor registers the name
    // again with a null creator.
    mg::ObjectFactory::getInstance()->registerType({className, [this] { return makeWidget(); }});
    GUIReader* guiReader = GUIReader::getInstance();
    (*guiReader->getParseObjectMap())[className] = this;
    (*guiReader->getParseCallBackMap())[className] =
        static_cast<GUIReader::ParseCallBack>(&CustomGUIReader::applyCustomProperties);
}

mg::Ref* CustomGUIReader::makeWidget() {
    mg::Ref* result = nullptr;
    mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
    auto noArguments = [](lua_State*) { return 0; };
    // The create function gets no arguments; the result reader pops the one value it takes.
    stack->callHandlerWith(_createHandler, 1, noArguments, [&result](lua_State* L, int) {
        // tolua's type check needs an absolute index.
        const int top = lua_gettop(L);
        tolua_Error err;
        // Anything other than an mg.Ref userdata, such as nil or a number, leaves the result null.
        if (lua_isuserdata(L, top) && tolua_isusertype(L, top, "mg.Ref", 0, &err))
            result = static_cast<mg::Ref*>(tolua_tousertype(L, top, nullptr));
        lua_pop(L, 1);
    });
    return result;
}

void CustomGUIReader::applyCustomProperties(const std::string& classType, mg::Ref* widget,
                                            const rapidjson::Value& customOptions) {
    // Without a properties function, the options are not even serialized.
    if (!_setPropertiesHandler) return;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Writes compact JSON text, for example {"color":1}.
    customOptions.Accept(writer);
    mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
    stack->callHandlerWith(_setPropertiesHandler, [&](lua_State*) {
        stack->pushTextWithLength(classType.data(), classType.size());
        stack->pushRefObject(widget, "mg.Ref");
        stack->pushTextWithLength(buffer.GetString(), buffer.GetSize());
        // The count of values pushed: class type, widget, JSON text.
        return 3;
    });
}

}  // namespace mgstudio

// (class name, create function, properties function): the reader of a widget
// class defined by the script.
int lua_mg_CustomGUIReader_create(lua_State* L) {
    mgbind::HandCall call(L, mgtext::lua_mg_CustomGUIReader_create);
    call.classTable();
    const int argc = call.argc();
    std::string className;
    // A missing or non-text class name is reported as a wrong count.
    if (argc != 3 || !stringFromLua(L, 2, &className, call.label()))
        return call.wrongCount(mgbind::kStaticOverloaded, 3);
    // Both functions are checked before either is stored, so a failed check stores no reference.
    call.function(3);
    call.function(4);
    // References the reader takes over; its destructor releases them.
    const int createHandler = toluafix_store_function(L, 3, 0);
    const int setPropertiesHandler = toluafix_store_function(L, 4, 0);
    objectToLua<mgstudio::CustomGUIReader>(
        L, "mgs.CustomGUIReader", mgstudio::CustomGUIReader::create(className, createHandler, setPropertiesHandler));
    return call.results(1);
}

// The class, in the module table that the caller opened; its function comes
// with the manual registration.
int lua_mg_studio_CustomGUIReader_register(lua_State* L) {
    // Registered with no module name and no functions of its own; it derives from mg.Ref.
    mgbind::registerClass(L, {nullptr, "CustomGUIReader", "mgs.CustomGUIReader", "mg.Ref", nullptr, nullptr, 0,
                              &typeid(mgstudio::CustomGUIReader), luaInstanceCheck<mgstudio::CustomGUIReader>()});
    return 1;
}
