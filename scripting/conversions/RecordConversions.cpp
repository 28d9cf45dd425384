/*
 * Converts engine records to and from Lua tables one key at a time. Readers first check for a
 * table and make its index absolute, so later pushes don't shift it. They then fill each field
 * through the helpers in the anonymous namespace, each of which pushes one field, reads it and
 * pops it, leaving the stack as found. A key that is absent or of the wrong kind takes a default
 * instead of failing the whole read. Writers create one table sized for their keys, file each
 * value into it and leave it on top.
 */
#include "scripting/conversions/RecordConversions.h"

#include <tolua++.h>

#include <cstdlib>
#include <string>

#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/LuaTableAccess.h"
#include "engine/physics/PhysicsShape.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/ScalarConversions.h"

using conv::toFloat;
using conv::toInt32;

namespace {

// Reads t[key] into *text when it is a string or a number; false otherwise.
bool textField(lua_State* L, int table, const char* key, std::string* text) {
    conv::pushField(L, table, key);
    // lua_isstring is true for numbers as well, so a numeric field such as fontName = 12 reads as
    // the text "12".
    const bool isText = lua_isstring(L, -1) != 0;
    if (isText) {
        size_t length = 0;
        const char* chars = lua_tolstring(L, -1, &length);  // converts the pushed copy only
        // Assigning with the length keeps any zero bytes inside the string, which a plain C-string
        // copy would cut off.
        text->assign(chars, length);
    }
    lua_pop(L, 1);
    return isText;
}

std::string textOr(lua_State* L, int table, const char* key, const char* otherwise) {
    std::string text;
    // An empty string still counts as text, so fontName = "" gives "" rather than the fallback
    // "Arial".
    return textField(L, table, key, &text) ? text : std::string(otherwise);
}

// A number or numeric string as an integer (truncated to 64 bits, then its
// low 32 bits), else otherwise.
int integerOr(lua_State* L, int table, const char* key, int otherwise) {
    conv::pushField(L, table, key);
    // The cast keeps the low 32 bits of the 64-bit value, so 4294967297 yields 1, and 2.9 yields
    // 2.
    const int value = lua_isnumber(L, -1) ? static_cast<int>(conv::toInt64(lua_tonumber(L, -1))) : otherwise;
    lua_pop(L, 1);
    return value;
}

// t[key] through lua_tonumber when it is not nil.
bool numberIfPresent(lua_State* L, int table, const char* key, double* value) {
    conv::pushField(L, table, key);
    // Presence only means not nil, and lua_tonumber gives 0 for a value that is no number, so
    // fontSize = "big" yields 0, not the default 32.
    const bool present = !lua_isnil(L, -1);
    if (present) *value = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return present;
}

// Reads t[key] with a nested reader (reports without a function name) when it is not nil.
template <class T, class Reader>
bool readIfPresent(lua_State* L, int table, const char* key, Reader reader, T* out) {
    conv::pushField(L, table, key);
    const bool present = !lua_isnil(L, -1);
    // The reader gets the value's absolute index and its result is ignored: a value it refuses is
    // reported and leaves *out as it was, yet the key still counts as present.
    if (present) reader(L, lua_gettop(L), out, "");
    lua_pop(L, 1);
    return present;
}

}  // namespace

bool fontDefinitionFromLua(lua_State* L, int index, mg::FontDefinition* out, const char* funcName) {
    // Once this check passes, the function returns true whatever the keys hold.
    if (!L || !out || !conv::checkTable(L, index, funcName)) return false;
    const int table = conv::absoluteIndex(L, index);
    // The presets come first so that a table lacking the shadow, stroke or fill keys still leaves
    // those flags and the fill in a known state; the dimensions and the shadow and stroke details
    // keep their prior values unless set below.
    out->_shadow._shadowEnabled = false;
    out->_stroke._strokeEnabled = false;
    out->_fontFillColor = mg::Color3B::WHITE;

    double number = 0;
    out->_fontName = textOr(L, table, "fontName", "Arial");
    // fontSize goes through toInt32, so 12.7 gives 12 and a value outside int's range, such as
    // 1e10, gives -2147483648.
    out->_fontSize = numberIfPresent(L, table, "fontSize", &number) ? toInt32(number) : 32;
    // The alignment numbers are cast to the enums with no range check.
    out->_alignment = static_cast<mg::TextHAlignment>(
        numberIfPresent(L, table, "fontAlignmentH", &number) ? toInt32(number) : 0);
    out->_vertAlignment = static_cast<mg::TextVAlignment>(
        numberIfPresent(L, table, "fontAlignmentV", &number) ? toInt32(number) : 0);
    readIfPresent(L, table, "fontFillColor", color3BFromLua, &out->_fontFillColor);
    readIfPresent(L, table, "fontDimensions", sizeFromLua, &out->_dimensions);

    auto& shadow = out->_shadow;
    // This block runs whenever shadowEnabled is present, even when it is false or boolFromLua
    // refuses it; then offset, blur and opacity keep their prior values unless given. When the
    // shadow is on, its defaults go in first so that the optional keys can override them.
    if (readIfPresent(L, table, "shadowEnabled", boolFromLua, &shadow._shadowEnabled)) {
        if (shadow._shadowEnabled) {
            shadow._shadowOffset = mg::Size(5, 5);
            shadow._shadowBlur = 1;
            shadow._shadowOpacity = 1;
        }
        readIfPresent(L, table, "shadowOffset", sizeFromLua, &shadow._shadowOffset);
        if (numberIfPresent(L, table, "shadowBlur", &number)) shadow._shadowBlur = toFloat(number);
        if (numberIfPresent(L, table, "shadowOpacity", &number)) shadow._shadowOpacity = toFloat(number);
    }

    auto& stroke = out->_stroke;
    // Unlike the shadow, the stroke keys depend on the flag's value: with strokeEnabled absent or
    // false, the stroke stays off and its size and color are left alone.
    readIfPresent(L, table, "strokeEnabled", boolFromLua, &stroke._strokeEnabled);
    if (stroke._strokeEnabled) {
        stroke._strokeSize = 1;
        stroke._strokeColor = mg::Color3B::BLUE;
        readIfPresent(L, table, "strokeColor", color3BFromLua, &stroke._strokeColor);
        if (numberIfPresent(L, table, "strokeSize", &number)) stroke._strokeSize = toFloat(number);
    }
    return true;
}

void fontDefinitionToLua(lua_State* L, const mg::FontDefinition& d) {
    if (!L) return;
    // Thirteen hash slots, one for each key below. Every field is written regardless of the
    // enabled flags, so a disabled shadow still reports its offset, blur and opacity.
    lua_createtable(L, 0, 13);
    conv::setString(L, "fontName", d._fontName.c_str());
    conv::setNumber(L, "fontSize", d._fontSize);
    conv::setNumber(L, "fontAlignmentH", static_cast<int>(d._alignment));
    conv::setNumber(L, "fontAlignmentV", static_cast<int>(d._vertAlignment));
    // Each nested value is pushed first and then filed under its key by setTop, which leaves the
    // outer table on top again.
    color3BToLua(L, d._fontFillColor);
    conv::setTop(L, "fontFillColor");
    sizeToLua(L, d._dimensions);
    conv::setTop(L, "fontDimensions");
    conv::setBoolean(L, "shadowEnabled", d._shadow._shadowEnabled);
    sizeToLua(L, d._shadow._shadowOffset);
    conv::setTop(L, "shadowOffset");
    conv::setNumber(L, "shadowBlur", d._shadow._shadowBlur);
    conv::setNumber(L, "shadowOpacity", d._shadow._shadowOpacity);
    conv::setBoolean(L, "strokeEnabled", d._stroke._strokeEnabled);
    color3BToLua(L, d._stroke._strokeColor);
    conv::setTop(L, "strokeColor");
    conv::setNumber(L, "strokeSize", d._stroke._strokeSize);
}

bool ttfConfigFromLua(lua_State* L, int index, TTFConfigRecord* out, const char* funcName) {
    if (!L || !out || !conv::checkTable(L, index, funcName)) return false;
    const int table = conv::absoluteIndex(L, index);
    mg::TTFConfig config;
    config.fontFilePath = textOr(L, table, "fontFilePath", "");
    config.fontSize = integerOr(L, table, "fontSize", 0);
    // A missing glyphs key gives 1; any number is cast to mg::GlyphCollection without a check.
    config.glyphs = static_cast<mg::GlyphCollection>(integerOr(L, table, "glyphs", 1));
    // The text read is a copy: the Lua string it came from may be made for
    // this read only (a number, an __index's answer).
    const std::string glyphs = textOr(L, table, "customGlyphs", "");
    // customGlyphs points into the local copy only until the record built from config copies the
    // text and points at its own. glyphs.c_str() is never null, so a missing key still gives a
    // record with empty custom glyphs rather than none.
    config.customGlyphs = glyphs.c_str();
    conv::pushField(L, table, "distanceFieldEnabled");
    // Only a true boolean turns it on: 1 or the string "true" read as false.
    config.distanceFieldEnabled = lua_isboolean(L, -1) && lua_toboolean(L, -1);
    lua_pop(L, 1);
    config.outlineSize = integerOr(L, table, "outlineSize", 0);
    *out = TTFConfigRecord(config);
    return true;
}

void ttfConfigToLua(lua_State* L, const mg::TTFConfig& c) {
    if (!L) return;
    // The custom glyphs are a label's text: copied before the table's
    // allocations, which can run a finalizer that lets the label go.
    const std::string glyphs = c.customGlyphs ? c.customGlyphs : "";
    // Six slots for six keys. A null customGlyphs is sent as the empty string, so a script cannot
    // tell it from an empty one.
    lua_createtable(L, 0, 6);
    conv::setString(L, "fontFilePath", c.fontFilePath.c_str());
    conv::setNumber(L, "fontSize", c.fontSize);
    conv::setNumber(L, "glyphs", static_cast<int>(c.glyphs));
    conv::setString(L, "customGlyphs", glyphs.c_str());
    conv::setBoolean(L, "distanceFieldEnabled", c.distanceFieldEnabled);
    conv::setNumber(L, "outlineSize", c.outlineSize);
}

bool uniformFromLua(lua_State* L, int index, mg::Uniform* out, const char* funcName) {
    if (!L || !out || !conv::checkTable(L, index, funcName)) return false;
    const int table = conv::absoluteIndex(L, index);
    // Each key falls back to 0, or to "" for name, when it is absent or not numeric, so the read
    // cannot fail once the argument is a table.
    out->location = integerOr(L, table, "location", 0);
    out->size = integerOr(L, table, "size", 0);
    out->type = static_cast<unsigned int>(integerOr(L, table, "type", 0));
    out->name = textOr(L, table, "name", "");
    return true;
}

void uniformToLua(lua_State* L, const mg::Uniform& u) {
    if (!L) return;
    lua_createtable(L, 0, 4);
    conv::setNumber(L, "location", u.location);
    conv::setNumber(L, "size", u.size);
    conv::setNumber(L, "type", u.type);
    conv::setString(L, "name", u.name.c_str());
}

void glContextAttrsToLua(lua_State* L, const mg::GLContextAttrs& attrs) {
    if (!L) return;
    lua_createtable(L, 0, 6);
    conv::setNumber(L, "redBits", attrs.redBits);
    conv::setNumber(L, "greenBits", attrs.greenBits);
    conv::setNumber(L, "blueBits", attrs.blueBits);
    conv::setNumber(L, "alphaBits", attrs.alphaBits);
    conv::setNumber(L, "depthBits", attrs.depthBits);
    conv::setNumber(L, "stencilBits", attrs.stencilBits);
}

bool vertexAttribFromLua(lua_State* L, int index, mg::VertexAttrib* out, const char* funcName) {
    if (!L || !out || !conv::checkTable(L, index, funcName)) return false;
    const int table = conv::absoluteIndex(L, index);
    // As in uniformFromLua, every key has a fallback; index is cast from int, so a negative value
    // wraps to a large unsigned one.
    out->index = static_cast<unsigned int>(integerOr(L, table, "index", 0));
    out->size = integerOr(L, table, "size", 0);
    out->type = static_cast<unsigned int>(integerOr(L, table, "type", 0));
    out->name = textOr(L, table, "name", "");
    return true;
}

void vertexAttribToLua(lua_State* L, const mg::VertexAttrib& a) {
    if (!L) return;
    lua_createtable(L, 0, 4);
    conv::setNumber(L, "index", a.index);
    conv::setNumber(L, "size", a.size);
    conv::setNumber(L, "type", a.type);
    conv::setString(L, "name", a.name.c_str());
}

bool meshVertexAttribFromLua(lua_State* L, int index, mg::MeshVertexAttrib* out, const char* funcName) {
    // std::abs lets a top-relative index such as -1 count as needing one value on the stack.
    if (!L || !out || lua_gettop(L) < std::abs(index) || !conv::checkTable(L, index, funcName)) return false;
    const int table = conv::absoluteIndex(L, index);
    // The four fields go through conv::numberField and then toInt32, so a fraction such as 3.8
    // truncates to 3; unlike the integerOr readers, no explicit fallback is given here.
    out->size = toInt32(conv::numberField(L, table, "size"));
    out->type = static_cast<unsigned int>(toInt32(conv::numberField(L, table, "type")));
    out->vertexAttrib = toInt32(conv::numberField(L, table, "vertexAttrib"));
    out->attribSizeBytes = toInt32(conv::numberField(L, table, "attribSizeBytes"));
    return true;
}

void meshVertexAttribToLua(lua_State* L, const mg::MeshVertexAttrib& a) {
    if (!L) return;
    lua_createtable(L, 0, 4);
    conv::setNumber(L, "size", a.size);
    conv::setNumber(L, "type", a.type);
    conv::setNumber(L, "vertexAttrib", a.vertexAttrib);
    conv::setNumber(L, "attribSizeBytes", a.attribSizeBytes);
}

void physicsRayCastInfoToLua(lua_State* L, const mg::PhysicsRayCastInfo& info) {
    if (!L) return;
    lua_createtable(L, 0, 6);
    // A null shape pushes nil, so the table gets no shape entry.
    objectToLua(L, "mg.PhysicsShape", info.shape);
    conv::setTop(L, "shape");
    // The end point is filed as "ended": end is a reserved word in Lua, so a script can write
    // info.ended, whereas the key "end" could only be reached as info["end"].
    const std::pair<const char*, const mg::Vec2*> points[] = {
        {"start", &info.start}, {"ended", &info.end}, {"contact", &info.contact}, {"normal", &info.normal}};
    for (const auto& point : points) {
        vec2ToLua(L, *point.second);
        conv::setTop(L, point.first);
    }
    conv::setNumber(L, "fraction", info.fraction);
}

void physicsContactDataToLua(lua_State* L, const mg::PhysicsContactData* data) {
    if (!L || !data) return;
    lua_createtable(L, 0, 3);
    // count is clamped into 0..POINT_MAX before it bounds the read of data->points: -3 gives an
    // empty points array, and a count above POINT_MAX gives POINT_MAX points.
    int count = data->count < 0 ? 0 : data->count;
    if (count > mg::PhysicsContactData::POINT_MAX) count = mg::PhysicsContactData::POINT_MAX;
    vec2ArrayToLua(L, data->points, count);
    conv::setTop(L, "points");
    vec2ToLua(L, data->normal);
    conv::setTop(L, "normal");
    conv::setNumber(L, "POINT_MAX", mg::PhysicsContactData::POINT_MAX);
}

bool animationInfoFromLua(lua_State* L, int index, mgstudio::timeline::AnimationInfo* out, const char* funcName) {
    if (!L || !out || !conv::checkTable(L, index, funcName)) return false;
    const int table = conv::absoluteIndex(L, index);
    // name falls back to ""; the two indices go through numberField and toInt32, so 2.5 gives 2.
    out->name = textOr(L, table, "name", "");
    out->startIndex = toInt32(conv::numberField(L, table, "startIndex"));
    out->endIndex = toInt32(conv::numberField(L, table, "endIndex"));
    return true;
}

void animationInfoToLua(lua_State* L, const mgstudio::timeline::AnimationInfo& info) {
    if (!L) return;
    lua_createtable(L, 0, 3);
    conv::setString(L, "name", info.name.c_str());
    conv::setNumber(L, "startIndex", info.startIndex);
    conv::setNumber(L, "endIndex", info.endIndex);
}
