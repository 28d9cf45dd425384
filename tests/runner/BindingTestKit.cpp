/*
 * Adds C functions to the Lua table mgtest for binding tests: building engine objects by kind
 * name, reading the director console's log and a console's port, filing frames and animations in
 * the shared caches, exposing a value's native pointer, and dumping engine state through inspect.
 * registerBindingTestKit installs them and needs mgtest to exist as a global table. Objects made
 * here are autoreleased and handed to Lua with objectToLua under a class name. inspect picks one
 * branch by dynamic_cast and fills a single result table through helpers that set fields on the
 * table at the stack top.
 */
#include "tests/runner/BindingTestKit.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

#include "engine/2d/nodes/Component.h"
#include "engine/actions/ActionInterval.h"
#include "engine/2d/nodes/ActionManager.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Touch.h"
#include "engine/2d/nodes/Animation.h"
#include "engine/2d/nodes/AnimationCache.h"
#include "engine/2d/nodes/AtlasNode.h"
#include "engine/2d/nodes/DrawNode.h"
#include "engine/2d/labels/Label.h"
#include "engine/2d/labels/LabelBMFont.h"
#include "engine/2d/labels/LabelTTF.h"
#include "engine/2d/nodes/RenderTexture.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteBatchNode.h"
#include "engine/2d/nodes/SpriteFrame.h"
#include "engine/2d/nodes/SpriteFrameCache.h"
#include "engine/deprecated/__Array.h"
#include "engine/deprecated/__Dictionary.h"
#include "engine/extension/TableView.h"
#include "scripting/conversions/GeometryConversions.h"
#include "engine/deprecated/__Integer.h"
#include "engine/deprecated/__String.h"
#include "engine/platform/Image.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/studio/armature/Bone.h"
#include "scripting/conversions/ObjectConversions.h"

namespace mgtest {
namespace {

// An interval action that only counts its updates.
class ProbeAction : public mg::ActionInterval {
public:
    // initWithDuration stores _duration, which clone and reverse reuse. The action is
    // autoreleased, so the caller gets it without owning a reference.
    static ProbeAction* create(float duration) {
        auto* action = new ProbeAction();
        action->initWithDuration(duration);
        action->autorelease();
        return action;
    }
    ProbeAction* clone() const override { return create(_duration); }
    // Reversing makes a new probe with the same duration; a probe has no direction to invert.
    ProbeAction* reverse() const override { return create(_duration); }
};

// Returns the same pointer after autoreleasing it, so a new object can be created inline inside a
// call such as objectToLua.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// An old-style array of the values from index 2 on: strings as string
// objects, numbers as integer objects; pushed as "MGArray" (a type the test
// declares when no class has it yet).
void pushArray(lua_State* L) {
    auto* array = mg::__Array::create();
    // Stack index 1 holds the kind name, so values start at 2. Only real numbers become integer
    // objects: the string "5" becomes a string object. Any value that is neither a number nor a
    // string makes luaL_checkstring raise an error.
    for (int i = 2; i <= lua_gettop(L); ++i) {
        if (lua_type(L, i) == LUA_TNUMBER)
            array->addObject(mg::__Integer::create(static_cast<int>(lua_tointeger(L, i))));
        else
            array->addObject(mg::__String::create(luaL_checkstring(L, i)));
    }
    luaL_getmetatable(L, "MGArray");
    // The type is declared only when the registry has no metatable under that name, so an existing
    // binding of MGArray is left as it is.
    if (lua_isnil(L, -1)) tolua_usertype(L, "MGArray");
    lua_pop(L, 1);
    objectToLua(L, "MGArray", array);
}

// mgtest.newObject(kind, ...): "Action" [duration, tag], "ActionManager", "Array" [values...],
// "Bone" (a studio bone), "Component" [name], "Console" [fresh] (the director's, or a new
// one that nothing serves), "Director", "EventDispatcher",
// "GLProgram", "GLProgramState", "Scheduler", "Touch" [id, x, y].
int newObject(lua_State* L) {
    // Each kind builds one object and pushes it under its Lua class name. Unknown kinds raise a
    // Lua error naming the kind.
    const std::string kind = luaL_checkstring(L, 1);
    if (kind == "Action") {
        // Duration defaults to 1 and tag to Action::INVALID_TAG when the arguments are omitted.
        auto* action = ProbeAction::create(static_cast<float>(luaL_optnumber(L, 2, 1)));
        action->setTag(static_cast<int>(luaL_optinteger(L, 3, mg::Action::INVALID_TAG)));
        objectToLua(L, "mg.Action", action);
    } else if (kind == "Array") {
        pushArray(L);
    } else if (kind == "ActionManager") {
        objectToLua(L, "mg.ActionManager", autoreleased(new mg::ActionManager()));
    } else if (kind == "Bone") {
        // A bone is pushed under the studio module's class name "mgs.Bone", not "mg.".
        objectToLua(L, "mgs.Bone", mgstudio::Bone::create());
    } else if (kind == "Component") {
        auto* component = mg::Component::create();
        component->setName(luaL_optstring(L, 2, ""));
        objectToLua(L, "mg.Component", component);
    } else if (kind == "Console") {
        // A truthy second argument gives a new autoreleased console. Otherwise the director's own
        // console is returned, the one that consoleLog reads.
        objectToLua(L, "mg.Console",
                    lua_toboolean(L, 2) ? autoreleased(new mg::Console()) : mg::Director::getInstance()->getConsole());
    } else if (kind == "Director") {
        objectToLua(L, "mg.Director", mg::Director::getInstance());
    } else if (kind == "EventDispatcher") {
        objectToLua(L, "mg.EventDispatcher", autoreleased(new mg::EventDispatcher()));
    } else if (kind == "GLProgram") {
        objectToLua(L, "mg.GLProgram", autoreleased(new mg::GLProgram()));
    } else if (kind == "GLProgramState") {
        // The program state is built over a fresh, empty program.
        objectToLua(L, "mg.GLProgramState", mg::GLProgramState::create(autoreleased(new mg::GLProgram())));
    } else if (kind == "Scheduler") {
        objectToLua(L, "mg.Scheduler", autoreleased(new mg::Scheduler()));
    } else if (kind == "Touch") {
        auto* touch = autoreleased(new mg::Touch());
        // Touch id, x and y each default to 0.
        touch->setTouchInfo(static_cast<int>(luaL_optinteger(L, 2, 0)), static_cast<float>(luaL_optnumber(L, 3, 0)),
                            static_cast<float>(luaL_optnumber(L, 4, 0)));
        objectToLua(L, "mg.Touch", touch);
    } else {
        return luaL_error(L, "no stand-in object of kind '%s'", kind.c_str());
    }
    return 1;
}

// mgtest.pointerOf(value): the native pointer of a host value, as a raw
// pointer (light userdata); nil for anything else.
int pointerOf(lua_State* L) {
    // Only a full userdata exactly the size of a pointer is read, as a box holding the native
    // pointer. Any other value returns no result, which Lua sees as nil.
    if (lua_type(L, 1) != LUA_TUSERDATA || lua_objlen(L, 1) != sizeof(void*)) return 0;
    lua_pushlightuserdata(L, *static_cast<void**>(lua_touserdata(L, 1)));
    return 1;
}

// mgtest.consolePort(console): the port its listening socket is bound to, or nil.
int consolePort(lua_State* L) {
    // A value that does not convert gives null, and a failing getsockname also returns nothing, so
    // the result is nil in both cases.
    auto* console = static_cast<mg::Console*>(tolua_tousertype(L, 1, nullptr));
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (!console || getsockname(console->getListenFileDescriptor(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return 0;
    // The family picks the IPv6 or IPv4 layout. Both port fields are in network byte order, so
    // ntohs gives the plain port number.
    const auto port = address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                                    : reinterpret_cast<sockaddr_in&>(address).sin_port;
    lua_pushinteger(L, ntohs(port));
    return 1;
}

// mgtest.consoleLog(): the lines written to the director's console.
int consoleLog(lua_State* L) {
    // Lines are pushed as a sequence from 1, in the order the console holds them.
    const auto& lines = mg::Director::getInstance()->getConsole()->getLogLines();
    lua_createtable(L, static_cast<int>(lines.size()), 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        lua_pushstring(L, lines[i].c_str());
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return 1;
}

// mgtest.cacheSpriteFrame(frame, name), mgtest.cacheAnimation(animation,
// name): file them in the engine's shared caches.
int cacheSpriteFrame(lua_State* L) {
    // engineObjectAt yields null when the argument is not a sprite frame. The name comes from
    // luaL_checkstring and must be present.
    auto* frame = engineObjectAt<mg::SpriteFrame>(L, 1);
    if (!frame) return luaL_argerror(L, 1, "a sprite frame expected");
    mg::SpriteFrameCache::getInstance()->addSpriteFrame(frame, luaL_checkstring(L, 2));
    return 0;
}

int cacheAnimation(lua_State* L) {
    auto* animation = engineObjectAt<mg::Animation>(L, 1);
    if (!animation) return luaL_argerror(L, 1, "an animation expected");
    mg::AnimationCache::getInstance()->addAnimation(animation, luaL_checkstring(L, 2));
    return 0;
}

// Sets one numeric field on the table at the stack top.
void setNumber(lua_State* L, const char* key, double value) {
    lua_pushnumber(L, value);
    lua_setfield(L, -2, key);
}

// Pushes a new sequence of count numbers, indexed from 1.
void pushNumbers(lua_State* L, const double* values, size_t count) {
    lua_createtable(L, static_cast<int>(count), 0);
    for (size_t i = 0; i < count; ++i) {
        lua_pushnumber(L, values[i]);
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
}

void inspectAtlas(lua_State* L, const mg::TextureAtlas* atlas) {
    // Without an atlas the table is left untouched, so batch and atlas nodes that have none get no
    // atlas fields.
    if (!atlas) return;
    setNumber(L, "capacity", static_cast<double>(atlas->getCapacity()));
    setNumber(L, "totalQuads", static_cast<double>(atlas->getTotalQuads()));
    // Each quad as its bottom-left corner: position {x, y} and texture
    // coordinates {u, v}.
    lua_newtable(L);
    int i = 0;
    for (const auto& quad : atlas->getQuads()) {
        lua_newtable(L);
        setNumber(L, "x", quad.bl.vertices.x);
        setNumber(L, "y", quad.bl.vertices.y);
        setNumber(L, "u", quad.bl.texCoords.u);
        setNumber(L, "v", quad.bl.texCoords.v);
        lua_rawseti(L, -2, ++i);
    }
    lua_setfield(L, -2, "quads");
}

void inspectState(lua_State* L, const mg::GLProgramState* state) {
    // These two arrays run parallel, indexed by the UniformValue type. sizes gives the number of
    // floats copied: VEC3 copies 3, MAT4 copies 16, and INT and TEXTURE copy none.
    static const char* const types[] = {"NONE", "INT", "FLOAT", "VEC2", "VEC3", "VEC4", "MAT4", "TEXTURE"};
    static const size_t sizes[] = {0, 0, 1, 2, 3, 4, 16, 0};
    lua_newtable(L);
    // Uniforms that the state gives no value are skipped.
    for (const auto& entry : state->getGLProgram()->getUniforms()) {
        const auto* value = state->getUniformValue(entry.first);
        if (!value) continue;
        const auto type = static_cast<size_t>(value->type);
        lua_newtable(L);
        lua_pushstring(L, types[type]);
        lua_setfield(L, -2, "type");
        setNumber(L, "location", value->uniform.location);
        double values[16];
        for (size_t i = 0; i < sizes[type]; ++i) values[i] = value->floats[i];
        // An INT uniform copies nothing from floats and reports one value from its integer field.
        if (value->type == mg::GLProgramState::UniformValue::Type::INT) values[0] = value->integer;
        pushNumbers(L, values, value->type == mg::GLProgramState::UniformValue::Type::INT ? 1 : sizes[type]);
        lua_setfield(L, -2, "values");
        // Texture uniforms also report their unit, GL id and texture object.
        if (value->type == mg::GLProgramState::UniformValue::Type::TEXTURE) {
            setNumber(L, "unit", value->textureUnit);
            setNumber(L, "textureId", value->textureId);
            objectToLua(L, "mg.Texture2D", value->texture);
            lua_setfield(L, -2, "texture");
        }
        lua_setfield(L, -2, entry.first.c_str());
    }
    lua_setfield(L, -2, "uniforms");
    lua_newtable(L);
    for (const auto& entry : state->getGLProgram()->getVertexAttribs()) {
        const auto* value = state->getVertexAttribValue(entry.first);
        // Only attributes that the state has a value for are listed.
        if (!value) continue;
        lua_newtable(L);
        setNumber(L, "size", value->size);
        setNumber(L, "type", value->type);
        lua_pushboolean(L, value->normalized);
        lua_setfield(L, -2, "normalized");
        setNumber(L, "stride", value->stride);
        setNumber(L, "offset", static_cast<double>(value->offset));
        // The data is copied into doubles because pushNumbers takes doubles.
        const std::vector<double> data(value->data.begin(), value->data.end());
        pushNumbers(L, data.data(), data.size());
        lua_setfield(L, -2, "data");
        lua_setfield(L, -2, entry.first.c_str());
    }
    lua_setfield(L, -2, "attribs");
}

// Pushes a new {x, y} table; pushColor below does the same for {r, g, b, a}.
void pushPoint(lua_State* L, const mg::Vec2& point) {
    lua_newtable(L);
    setNumber(L, "x", point.x);
    setNumber(L, "y", point.y);
}

void pushColor(lua_State* L, const mg::Color4F& color) {
    lua_newtable(L);
    setNumber(L, "r", color.r);
    setNumber(L, "g", color.g);
    setNumber(L, "b", color.b);
    setNumber(L, "a", color.a);
}

void inspectDrawNode(lua_State* L, const mg::DrawNode* node) {
    lua_newtable(L);
    int i = 0;
    // Primitives come out in the node's order, one numbered entry each, with their points as a
    // nested sequence.
    for (const auto& p : node->getPrimitives()) {
        lua_newtable(L);
        lua_pushstring(L, mg::DrawNode::kindName(p.kind));
        lua_setfield(L, -2, "kind");
        lua_newtable(L);
        for (size_t k = 0; k < p.points.size(); ++k) {
            pushPoint(L, p.points[k]);
            lua_rawseti(L, -2, static_cast<int>(k + 1));
        }
        lua_setfield(L, -2, "points");
        pushColor(L, p.color);
        lua_setfield(L, -2, "color");
        pushColor(L, p.borderColor);
        lua_setfield(L, -2, "borderColor");
        setNumber(L, "size", p.size);
        setNumber(L, "angle", p.angle);
        setNumber(L, "scaleX", p.scaleX);
        setNumber(L, "scaleY", p.scaleY);
        setNumber(L, "tension", p.tension);
        setNumber(L, "segments", p.segments);
        lua_pushboolean(L, p.closed);
        lua_setfield(L, -2, "closed");
        lua_rawseti(L, -2, ++i);
    }
    lua_setfield(L, -2, "primitives");
}

void inspectView(lua_State* L, mg::extension::ScrollView* view) {
    // A null user object leaves out holder, so Lua sees nil. A __Dictionary holder also reports
    // its entry count.
    mg::Ref* holder = view->getUserObject();
    auto* dictionary = dynamic_cast<mg::__Dictionary*>(holder);
    if (holder) {
        lua_pushstring(L, dictionary ? "dictionary" : "other");
        lua_setfield(L, -2, "holder");
    }
    if (dictionary) setNumber(L, "entries", dictionary->count());
    auto* table = dynamic_cast<mg::extension::TableView*>(view);
    // The delegate is queried through TableView when the view is one, since a table view has its
    // own getDelegate.
    lua_pushboolean(L, table ? table->getDelegate() != nullptr : view->getDelegate() != nullptr);
    lua_setfield(L, -2, "delegate");
    if (!table) return;
    lua_pushboolean(L, table->getDataSource() != nullptr);
    lua_setfield(L, -2, "dataSource");
}

// mgtest.inspect(object): engine state that no bound function shows, as a
// table. A texture atlas: capacity, totalQuads, quads; a sprite batch node:
// those of its atlas and descendants; an atlas node: those of its atlas and
// itemsPerRow, itemsPerColumn; a draw node: primitives ({kind, points,
// color, borderColor, size, angle, scaleX, scaleY, tension, segments,
// closed}); a program state: uniforms by name ({type, location, values
// [, unit, textureId, texture]}) and the attributes given a source, by
// name ({size, type, normalized, stride, offset, data}); a program: values, the uniform values by
// location; an image: pixels, its bytes as a string; a render texture:
// drawing (between begin and end), keepMatrix, depthStencilFormat; an
// extension scroll or table view: holder ("dictionary", "other" or nil: its
// user object), entries (of a dictionary holder), delegate and, for a table,
// dataSource (whether it has them); an old bitmap-font label: imageOffset;
// an old system-font label: update, the last update flag it was given; a
// texture: minFilter, magFilter, wrapS, wrapT.
int inspect(lua_State* L) {
    tolua_Error error;
    // Either of the two checks accepts the argument, since inspect serves both Ref objects and
    // texture atlases.
    if (!tolua_isusertype(L, 1, "mg.Ref", 0, &error) && !tolua_isusertype(L, 1, "mg.TextureAtlas", 0, &error))
        return luaL_argerror(L, 1, "an engine object expected");
    auto* object = static_cast<mg::Ref*>(tolua_tousertype(L, 1, nullptr));
    // A userdata whose native pointer is null is rejected separately from a value of the wrong
    // type.
    if (!object) return luaL_argerror(L, 1, "a live object expected");
    lua_newtable(L);
    // Branches are tried in order and only the first match fills the table. A class added here
    // must come before any class it derives from, or the base branch takes it. An object matching
    // no branch gets an empty table.
    if (auto* atlas = dynamic_cast<mg::TextureAtlas*>(object)) {
        inspectAtlas(L, atlas);
    } else if (auto* label = dynamic_cast<mg::Label*>(object)) {
        // The effects, which no function reads back.
        static const char* const effects[] = {"normal", "outline", "shadow", "glow"};
        // The effect enum value indexes the name table.
        lua_pushstring(L, effects[static_cast<int>(label->getLabelEffect())]);
        lua_setfield(L, -2, "effect");
        lua_pushboolean(L, label->isShadowEnabled());
        lua_setfield(L, -2, "shadow");
        color4BToLua(L, label->getShadowColor());
        lua_setfield(L, -2, "shadowColor");
        sizeToLua(L, label->getShadowOffset());
        lua_setfield(L, -2, "shadowOffset");
        setNumber(L, "shadowBlur", label->getShadowBlurRadius());
        color4BToLua(L, label->getEffectColor());
        lua_setfield(L, -2, "effectColor");
        setNumber(L, "outlineSize", label->getOutlineSize());
    } else if (auto* batch = dynamic_cast<mg::SpriteBatchNode*>(object)) {
        inspectAtlas(L, batch->getTextureAtlas());
        lua_newtable(L);
        int i = 0;
        // Each descendant sprite is pushed as mg.Sprite into a sequence.
        for (mg::Sprite* sprite : batch->getDescendants()) {
            objectToLua(L, "mg.Sprite", sprite);
            lua_rawseti(L, -2, ++i);
        }
        lua_setfield(L, -2, "descendants");
    } else if (auto* atlasNode = dynamic_cast<mg::AtlasNode*>(object)) {
        inspectAtlas(L, atlasNode->getTextureAtlas());
        setNumber(L, "itemsPerRow", atlasNode->getItemsPerRow());
        setNumber(L, "itemsPerColumn", atlasNode->getItemsPerColumn());
    } else if (auto* drawNode = dynamic_cast<mg::DrawNode*>(object)) {
        inspectDrawNode(L, drawNode);
    } else if (auto* state = dynamic_cast<mg::GLProgramState*>(object)) {
        inspectState(L, state);
    } else if (auto* program = dynamic_cast<mg::GLProgram*>(object)) {
        lua_newtable(L);
        // Keys are the uniforms' locations rather than 1..n, so the values table need not be a
        // sequence. Uniforms without a stored value are left out.
        for (const auto& entry : program->getUniforms()) {
            if (const auto* values = program->getUniformValue(entry.second.location)) {
                pushNumbers(L, values->data(), values->size());
                lua_rawseti(L, -2, entry.second.location);
            }
        }
        lua_setfield(L, -2, "values");
    } else if (auto* texture = dynamic_cast<mg::Texture2D*>(object)) {
        const mg::Texture2D::_TexParams& params = texture->getTexParameters();
        setNumber(L, "minFilter", params.minFilter);
        setNumber(L, "magFilter", params.magFilter);
        setNumber(L, "wrapS", params.wrapS);
        setNumber(L, "wrapT", params.wrapT);
    } else if (auto* image = dynamic_cast<mg::Image*>(object)) {
        // The pixel bytes are copied as a string of getDataLen bytes.
        lua_pushlstring(L, reinterpret_cast<const char*>(image->getData()), image->getDataLen());
        lua_setfield(L, -2, "pixels");
    } else if (auto* target = dynamic_cast<mg::RenderTexture*>(object)) {
        lua_pushboolean(L, target->isDrawing());
        lua_setfield(L, -2, "drawing");
        lua_pushboolean(L, target->isKeepMatrix());
        lua_setfield(L, -2, "keepMatrix");
        setNumber(L, "depthStencilFormat", target->getDepthStencilFormat());
    } else if (auto* view = dynamic_cast<mg::extension::ScrollView*>(object)) {
        inspectView(L, view);
    } else if (auto* bmFont = dynamic_cast<mg::LabelBMFont*>(object)) {
        pushPoint(L, bmFont->getImageOffset());
        lua_setfield(L, -2, "imageOffset");
    } else if (auto* ttf = dynamic_cast<mg::LabelTTF*>(object)) {
        lua_pushboolean(L, ttf->getLastUpdateFlag());
        lua_setfield(L, -2, "update");
    }
    return 1;
}

}  // namespace

// Needs the global mgtest to already be a table. Each function is set on it as a field, and the
// table is popped afterwards.
void registerBindingTestKit(lua_State* L) {
    lua_getglobal(L, "mgtest");
    const luaL_Reg functions[] = {{"newObject", newObject},     {"consoleLog", consoleLog},
                                  {"consolePort", consolePort}, {"inspect", inspect},
                                  {"cacheSpriteFrame", cacheSpriteFrame}, {"cacheAnimation", cacheAnimation},
                                  {"pointerOf", pointerOf}};
    for (const auto& f : functions) {
        lua_pushcfunction(L, f.func);
        lua_setfield(L, -2, f.name);
    }
    lua_pop(L, 1);
}

}  // namespace mgtest
