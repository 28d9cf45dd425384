// Hand-written functions of mg.CSLoader.

#include <string>

#include "engine/studio/CSLoader.h"
#include "engine/studio/timeline/ActionTimeline.h"
#include "scripting/auto/lua_csloader_auto.h"
#include "scripting/auto/lua_csloader_auto_texts.h"
#include "scripting/conversions/LuaBasicConversions.h"
#include "scripting/support/HandCall.h"

int lua_mg_CSLoader_createTimeline(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_CSLoader_createTimeline);
    // createTimeline is static: the class table sits at index 1 and one file name follows it.
    call.classTable();
    if (call.argc() != 1) return call.wrongCount(mgbind::kStaticSingle, 1);
    std::string fileName;
    // A name that cannot be read as a string returns no results.
    if (!stringFromLua(L, 2, &fileName, call.label())) return call.results(0);
    // The timeline made from the file is pushed as an mgs.ActionTimeline.
    objectToLua<mgstudio::timeline::ActionTimeline>(L, "mgs.ActionTimeline", mg::CSLoader::createTimeline(fileName));
    return call.results(1);
}
