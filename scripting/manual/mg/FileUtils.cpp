// Hand-written functions of mg.FileUtils.
#include <tolua++.h>

#include <string>

#include "engine/deprecated/__String.h"
#include "engine/platform/FileUtils.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/conversions/ScalarConversions.h"
#include "scripting/support/HandCall.h"

// ---------------------------------------------------------------- file text

// The whole text of a file found through the search paths, up to its first
// zero byte; nil when it cannot be read.
int tolua_mg_FileUtils_getStringFromFile(lua_State* L) {
    mgbind::HandCall call(L, mgtext::tolua_mg_FileUtils_getStringFromFile);
    call.self<mg::FileUtils>();
    std::string name;
    if (call.argc() != 1 || !stringFromLua(L, 2, &name, call.label())) return call.wrongCount(1);
    mg::FileUtils* files = mg::FileUtils::getInstance();
    mg::__String* text = mg::__String::createWithContentsOfFile(files->fullPathForFilename(name));
    if (text) {
        const std::string copy = text->getCString();  // the pool holds the object; the copy is the binding's
        tolua_pushstring(L, copy.c_str());
    } else {
        lua_pushnil(L);
    }
    return call.results(1);
}
