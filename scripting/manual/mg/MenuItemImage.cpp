// Hand-written functions of mg.MenuItemImage.
#include <tolua++.h>

#include <string>

#include "engine/2d/menus/MenuItemImage.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/ContainerConversions.h"
#include "scripting/manual/mg/MenuBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using menubind::pushNew;

}  // namespace

// No argument, two image names, or three; two that are not both strings end
// in the count report.
int tolua_mg_MenuItemImage_create(lua_State* L) {
    mgbind::HandCall call(L, mgtext::tolua_mg_MenuItemImage_create);
    call.classTableLineFed();
    const int argc = call.argc();
    tolua_Error error;
    // With no argument, the item is made without images.
    if (argc == 0) return pushNew(call, mg::MenuItemImage::create());
    // Both names are tested here with no report, so two non-strings fall through to the count
    // report; one argument, or more than three, lands there too.
    if (argc == 2 && tolua_isstring(L, 2, 0, &error) && tolua_isstring(L, 3, 0, &error))
        return pushNew(call, mg::MenuItemImage::create(tolua_tocppstring(L, 2, ""), tolua_tocppstring(L, 3, "")));
    if (argc == 3) {
        // Each of the three names is tested, and the first non-string fails the call in the
        // line-fed form.
        for (int i = 2; i <= 4; ++i)
            if (!tolua_isstring(L, i, 0, &error)) call.failLineFed(&error);
        return pushNew(call, mg::MenuItemImage::create(tolua_tocppstring(L, 2, ""), tolua_tocppstring(L, 3, ""),
                                                       tolua_tocppstring(L, 4, "")));
    }
    return call.wrongCount(0);
}
