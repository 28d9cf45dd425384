// Hand-written functions of mg.Label.
#include <tolua++.h>

#include <string>

#include "engine/2d/labels/Label.h"
#include "engine/2d/nodes/Camera.h"
#include "engine/actions/GridAction.h"
#include "engine/renderer/Texture2D.h"
#include "engine/view/GLView.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/support/HandCall.h"

using mgbind::HandCall;

namespace {

// Label:createWithTTF(config, text [, alignment [, maxLineWidth]]).
int createLabelWithTTFConfig(const HandCall& call) {
    lua_State* L = call.state();
    tolua_Error error;
    // Slot 1 must be the Label class table before anything else is read.
    call.check(tolua_isusertable(L, 1, call.text().luaType, 0, &error), &error);
    // argc counts the config and text plus up to two optional numbers, so it must be 2 to 4.
    if (call.argc() < 2 || call.argc() > 4) return call.wrongCount(mgbind::kStaticSingle, 2);
    // The final argument of 1 on the two number checks lets slots 4 and 5 be absent, while the
    // table and the string are required.
    call.check(tolua_istable(L, 2, 0, &error) && tolua_isstring(L, 3, 0, &error) && tolua_isnumber(L, 4, 1, &error) &&
                   tolua_isnumber(L, 5, 1, &error),
               &error);
    TTFConfigRecord config;  // keeps the custom glyphs until the label has copied them
    // A config or text that fails to convert returns zero results, and no label is created.
    if (!ttfConfigFromLua(L, 2, &config, call.label())) return call.results(0);
    std::string text;
    if (!stringFromLua(L, 3, &text, call.label())) return call.results(0);
    // An absent alignment reads as 1 and an absent maxLineWidth as 0; both are truncated by
    // conv::toInt32 before the enum cast.
    const int alignment = conv::toInt32(tolua_tonumber(L, 4, 1));
    const int maxLineWidth = conv::toInt32(tolua_tonumber(L, 5, 0));
    mg::Label* label =
        mg::Label::createWithTTF(config, text, static_cast<mg::TextHAlignment>(alignment), maxLineWidth);
    // The new label is pushed under the class's Lua type name taken from the call's text record.
    mgbind::pushObject<mg::Label>(L, call.text().luaType, label);
    return call.results(1);
}

}  // namespace

// Label:createWithTTF(text, fontFile, fontSize [, dimensions [, hAlignment [, vAlignment]]]); any other
// arguments go to the configuration form.
int lua_mg_Label_createWithTTF(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_Label_createWithTTF);
    tolua_Error error;
    const int argc = call.argc();
    // Every test must pass for the font-file form. For example, Label:createWithTTF(config, "hi")
    // has no number in slot 4 and so falls to the config form. Slots 5 to 7 are optional: a table
    // of dimensions and two alignment numbers.
    const bool fontFileForm = tolua_isusertable(L, 1, call.text().luaType, 0, &error) && argc >= 3 && argc <= 6 &&
                              mgbind::isText(L, 2, &error) && mgbind::isText(L, 3, &error) &&
                              tolua_isnumber(L, 4, 0, &error) && tolua_istable(L, 5, 1, &error) &&
                              tolua_isnumber(L, 6, 1, &error) && tolua_isnumber(L, 7, 1, &error);
    // The config form runs its own checks, so a call that fits neither form is reported there.
    if (!fontFileForm) return createLabelWithTTFConfig(call);
    const std::string text = tolua_tostring(L, 2, "");
    const std::string fontFile = tolua_tostring(L, 3, "");
    const float fontSize = static_cast<float>(tolua_tonumber(L, 4, 0));
    mg::Size dimensions = mg::Size::ZERO;
    // Dimensions stay Size::ZERO unless slot 5 is a table.
    if (lua_istable(L, 5)) sizeFromLua(L, 5, &dimensions, call.label());
    // Absent alignments read as 0 and are truncated before the enum casts.
    const int hAlignment = conv::toInt32(tolua_tonumber(L, 6, 0));
    const int vAlignment = conv::toInt32(tolua_tonumber(L, 7, 0));
    mg::Label* label = mg::Label::createWithTTF(text, fontFile, fontSize, dimensions,
                                                static_cast<mg::TextHAlignment>(hAlignment),
                                                static_cast<mg::TextVAlignment>(vAlignment));
    mgbind::pushObject<mg::Label>(L, call.text().luaType, label);
    return call.results(1);
}
