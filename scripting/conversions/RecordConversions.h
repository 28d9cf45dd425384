#pragma once
// Font definitions, TrueType configurations, GL program uniforms and
// attributes, GL context attributes, mesh attributes, physics results and timeline animation infos
// as Lua tables. Readers need a table (else the report and false); a missing
// or mistyped key takes its default. Writers push one new table.
#include "engine/2d/labels/TTFConfig.h"
#include "engine/3d/MeshVertexAttrib.h"
#include "engine/base/Types.h"
#include "engine/physics/PhysicsContactData.h"
#include "engine/physics/PhysicsRayCastInfo.h"
#include "engine/platform/GLContextAttrs.h"
#include "engine/renderer/Uniform.h"
#include "engine/renderer/VertexAttrib.h"
#include "engine/studio/AnimationInfo.h"
#include "scripting/conversions/TTFConfigRecord.h"

struct lua_State;

// Presets shadow and stroke off and a white fill; fontName defaults to
// "Arial", fontSize to 32, the alignments to 0. The shadow keys are read only
// when "shadowEnabled" is present, the stroke keys only when the stroke is on.
bool fontDefinitionFromLua(lua_State* L, int index, mg::FontDefinition* out, const char* funcName = "");
void fontDefinitionToLua(lua_State* L, const mg::FontDefinition& definition);

// The "customGlyphs" text is kept by the record, with the configuration
// that points at it.
bool ttfConfigFromLua(lua_State* L, int index, TTFConfigRecord* out, const char* funcName = "");
void ttfConfigToLua(lua_State* L, const mg::TTFConfig& config);

bool uniformFromLua(lua_State* L, int index, mg::Uniform* out, const char* funcName = "");
void uniformToLua(lua_State* L, const mg::Uniform& uniform);
bool vertexAttribFromLua(lua_State* L, int index, mg::VertexAttrib* out, const char* funcName = "");
void vertexAttribToLua(lua_State* L, const mg::VertexAttrib& attrib);
// {redBits, greenBits, blueBits, alphaBits, depthBits, stencilBits}.
void glContextAttrsToLua(lua_State* L, const mg::GLContextAttrs& attrs);
// False without a report when the stack holds fewer values than index.
bool meshVertexAttribFromLua(lua_State* L, int index, mg::MeshVertexAttrib* out, const char* funcName = "");
void meshVertexAttribToLua(lua_State* L, const mg::MeshVertexAttrib& attrib);

// "shape" (the hit shape as its own Lua type, or nil), "start", "ended",
// "contact", "normal" and "fraction".
void physicsRayCastInfoToLua(lua_State* L, const mg::PhysicsRayCastInfo& info);
// "points" (the first count points), "normal" and "POINT_MAX"; nothing for a
// null state or data.
void physicsContactDataToLua(lua_State* L, const mg::PhysicsContactData* data);

bool animationInfoFromLua(lua_State* L, int index, mgstudio::timeline::AnimationInfo* out, const char* funcName = "");
void animationInfoToLua(lua_State* L, const mgstudio::timeline::AnimationInfo& info);
