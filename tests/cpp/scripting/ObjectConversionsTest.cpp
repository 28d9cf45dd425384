/*
 * Tests pushing engine objects into Lua and reading them back, on LuaFixture's state with two more
 * classes registered. A reference-counted object is pushed once per id and recorded in tolua_fix's
 * id table, while an object that is not reference counted reuses one userdata per address. Readers
 * accept only objects of the class asked for. Container writers and readers map vectors,
 * string-keyed maps, the old array and dictionary classes and ray-cast info to and from tables.
 * The fixture's helpers read a value's type name, count recorded ids, and cut an object's userdata
 * loose as if the object were destroyed.
 */
#include "tests/cpp/scripting/ConversionTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/deprecated/__Array.h"
#include "engine/deprecated/__Bool.h"
#include "engine/deprecated/__Dictionary.h"
#include "engine/deprecated/__Double.h"
#include "engine/deprecated/__Float.h"
#include "engine/deprecated/__Integer.h"
#include "engine/deprecated/__String.h"
#include "engine/physics/PhysicsShape.h"
#include "scripting/conversions/ContainerConversions.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/core/tolua_fix.h"

namespace convtest {
namespace {

// A service that is not reference counted but has virtual functions.
struct Service {
    virtual ~Service() = default;
};
struct ServiceImpl : Service {};
struct Shape : mg::PhysicsShape {};

class Objects : public LuaFixture {
public:
    void SetUp() override {
        LuaFixture::SetUp();
        // Service is registered with an empty base, and PhysicsShape with mg.Ref as its base.
        // ServiceImpl maps to mg.Service, so a push through a Service pointer finds its dynamic
        // class.
        registerClass("Service", "mg.Service", "");
        registerClass("PhysicsShape", "mg.PhysicsShape", "mg.Ref");
        luaTypeNameByTypeId[typeid(ServiceImpl)] = "mg.Service";
    }

    // The Lua type name of the value at index, as tolua++ names it.
    std::string typeAt(int index) {
        // tolua_typename pushes the name, so it is popped after being copied.
        std::string name = tolua_typename(L, index);
        lua_pop(L, 1);
        return name;
    }

    // Entries in the id table of pointers.
    int recordedObjects() {
        // The entries are counted with lua_next because the table is keyed by id, so it is not a
        // sequence.
        lua_getfield(L, LUA_REGISTRYINDEX, "toluafix_refid_ptr_mapping");
        int n = 0;
        lua_pushnil(L);
        // lua_next pops the key and pushes the next key and its value; popping only the value
        // leaves the key for the next step.
        while (lua_next(L, -2)) {
            ++n;
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        return n;
    }

    // Cuts the object's userdata loose, as the script engine does when the
    // engine destroys a pushed object.
    void destroy(mg::Ref* object) { toluafix_remove_object(L, object->_luaID); }
};

TEST_F(Objects, PushTakesTheRightPath) {
    lua_settop(L, 0);
    // Null objects push nil, so each call adds exactly one value.
    objectToLua<Node>(L, "mg.Node", nullptr);
    objectToLua<Box>(L, "mg.AABB", nullptr);
    ASSERT_EQ(lua_gettop(L), 2);
    EXPECT_TRUE(lua_isnil(L, 1) && lua_isnil(L, 2));

    Sprite sprite;
    Node* asNode = &sprite;
    lua_settop(L, 0);
    objectToLua(L, "mg.Node", asNode);
    EXPECT_EQ(typeAt(1), "mg.Sprite");
    // The first push of a Ref gives it a Lua id equal to its engine id.
    EXPECT_EQ(sprite._luaID, static_cast<int>(sprite._ID));
    EXPECT_EQ(recordedObjects(), 1);
    // A second push finds the same userdata through that id, so both slots hold one value and no
    // entry is added.
    objectToLua(L, "mg.Node", asNode);
    EXPECT_TRUE(lua_rawequal(L, 1, 2));
    EXPECT_EQ(recordedObjects(), 1);

    // A class without its own entry goes by the caller's type.
    Unregistered plain;
    objectToLua<Node>(L, "mg.Node", &plain);
    EXPECT_EQ(typeAt(3), "mg.Node");

    // Objects that are not reference counted: no id tables, same userdata per address.
    Box box;
    ServiceImpl service;
    Service* asService = &service;
    lua_settop(L, 0);
    // Box pushes under its registered name, mg.AABB, whatever name the caller passes.
    objectToLua(L, "mg.Whatever", &box);
    objectToLua(L, "mg.Whatever", &box);
    objectToLua(L, "mg.Service", asService);
    ASSERT_EQ(lua_gettop(L), 3);
    EXPECT_EQ(typeAt(1), "mg.AABB");
    EXPECT_TRUE(lua_rawequal(L, 1, 2));
    EXPECT_EQ(typeAt(3), "mg.Service");
    EXPECT_EQ(recordedObjects(), 2);

    // A type nobody registered pushes nil rather than nothing.
    luaTypeNameByTypeId.erase(typeid(Box));
    objectToLua(L, "mg.NotRegistered", &box);
    ASSERT_EQ(lua_gettop(L), 4);
    EXPECT_TRUE(lua_isnil(L, 4));
}

TEST_F(Objects, ObjectReader) {
    Sprite sprite;
    Texture texture;
    Sprite doomed;
    lua_settop(L, 0);
    lua_pushnil(L);  // self
    lua_pushnil(L);
    objectToLua<Node>(L, "mg.Node", &sprite);
    objectToLua<Texture>(L, "mg.Texture2D", &texture);
    lua_pushnumber(L, 1);
    lua_pushstring(L, "s");
    lua_pushboolean(L, 1);
    lua_newtable(L);
    objectToLua<Node>(L, "mg.Node", &doomed);
    // doomed's userdata is cut loose, so index 9 stands for an object the engine destroyed.
    destroy(&doomed);
    const int top = lua_gettop(L);

    // out starts at a wrong pointer to show that a successful read overwrites it.
    Node* out = reinterpret_cast<Node*>(&texture);
    EXPECT_TRUE(luaval_to_object(L, 3, "mg.Node", &out));
    EXPECT_EQ(out, &sprite);
    // The refused cases are a Texture, a number, a string, a boolean, a table and an index past
    // the top. A refusal leaves the output pointer untouched and logs nothing.
    for (int refused : {4, 5, 6, 7, 8, top + 1}) {
        Node* kept = &sprite;
        EXPECT_FALSE(luaval_to_object(L, refused, "mg.Node", &kept)) << refused;
        EXPECT_EQ(kept, &sprite);
    }
    // A null state is refused.
    EXPECT_FALSE(luaval_to_object<Node>(nullptr, 3, "mg.Node", &out));
    EXPECT_TRUE(logLines().empty());
    EXPECT_EQ(lua_gettop(L), top);

    // nil at 2 and the destroyed object at 9 both succeed with a null output, and each logs a
    // location line and then 'Invalid Native Object'.
    for (int nullish : {2, 9}) {
        clearLog();
        out = &sprite;
        EXPECT_TRUE(luaval_to_object(L, nullish, "mg.Node", &out)) << nullish;
        EXPECT_EQ(out, nullptr);
        ASSERT_EQ(logLines().size(), 2u);
        EXPECT_EQ(logLines()[0].rfind("lua: ERROR: File scripting/conversions/ObjectConversions.h: Line: ", 0), 0u);
        EXPECT_NE(logLines()[0].find(", Function: luaval_to_object"), std::string::npos);
        EXPECT_EQ(logLines()[1], "Invalid Native Object");
    }
    // Only nil passes for a type nobody registered.
    const Node* constOut = nullptr;
    // The Sprite at index 3 is refused for a type name that has no registration.
    EXPECT_FALSE(luaval_to_object(L, 3, "mg.Unknown", &constOut));
}

TEST_F(Objects, VectorAndMapWriters) {
    Sprite sprite;
    Node node;
    Unregistered unregistered;
    mg::Vector<Node*> nodes{&sprite, &unregistered, &node};
    lua_settop(L, 0);
    // The Unregistered node is skipped: three nodes give a table of two, and a vector holding only
    // that node gives an empty table.
    vectorToLua(L, nodes);
    vectorToLua(L, mg::Vector<Node*>{&unregistered});
    ASSERT_EQ(lua_gettop(L), 2);
    EXPECT_EQ(lua_objlen(L, 1), 2u);
    lua_rawgeti(L, 1, 1);
    lua_rawgeti(L, 1, 2);
    EXPECT_EQ(typeAt(3), "mg.Sprite");
    EXPECT_EQ(typeAt(4), "mg.Node");
    EXPECT_EQ(describe(2), "{}");

    mg::Map<std::string, Node*> byName;
    byName.insert("a", &sprite);
    byName.insert("b", &unregistered);
    lua_settop(L, 0);
    // The Unregistered entry is left out, so 'b' reads nil.
    stringKeyMapToLua(L, byName);
    lua_getfield(L, 1, "a");
    lua_getfield(L, 1, "b");
    EXPECT_EQ(typeAt(2), "mg.Sprite");
    EXPECT_TRUE(lua_isnil(L, 3));
    nodes.clear();
    byName.clear();
    EXPECT_EQ(sprite.getReferenceCount(), 1u);  // writers neither retain nor release
}

TEST_F(Objects, VectorReadersTakeOnlyObjectsOfTheElementClass) {
    Sprite a;
    Node b;
    Texture texture;
    Box box;
    Node doomed;
    lua_settop(L, 0);
    lua_pushnil(L);  // self / class table
    objectToLua<Node>(L, "mg.Node", &a);
    lua_setglobal(L, "A");
    objectToLua<Node>(L, "mg.Node", &b);
    lua_setglobal(L, "B");
    objectToLua<Texture>(L, "mg.Texture2D", &texture);
    lua_setglobal(L, "texture");
    objectToLua(L, "mg.AABB", &box);
    lua_setglobal(L, "box");
    objectToLua<Node>(L, "mg.Node", &doomed);
    lua_setglobal(L, "doomed");
    destroy(&doomed);
    lua_pushlightuserdata(L, &a);
    lua_setglobal(L, "raw");

    // Only A and B are taken from the mixed table. Numbers, strings, other classes, the destroyed
    // object, light userdata and tables are skipped without failing the read.
    run("__arg = {A, 5, 's', texture, box, doomed, raw, {}, B}");
    lua_getglobal(L, "__arg");
    mg::Vector<Node*> nodes;
    EXPECT_TRUE(vectorFromLua(L, 2, &nodes, "mg.ActionManager:resumeTargets"));
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes.at(0), &a);
    EXPECT_EQ(nodes.at(1), &b);
    // A gains one reference while it is held in nodes.
    EXPECT_EQ(a.getReferenceCount(), 2u);
    nodes.clear();

    // With a nil among the entries, three objects are read.
    run("__arg = {A, nil, B, A}");
    lua_getglobal(L, "__arg");
    EXPECT_TRUE(vectorFromLua(L, -1, &nodes));
    EXPECT_EQ(nodes.size(), 3);
    nodes.clear();
    // A value that is not a table is refused and leaves the vector empty.
    for (const char* notTable : {"nil", "5"}) {
        run(std::string("__arg = ") + notTable);
        lua_getglobal(L, "__arg");
        EXPECT_FALSE(vectorFromLua(L, -1, &nodes));
        EXPECT_TRUE(nodes.empty());
    }
    EXPECT_TRUE(logLines().empty());

    struct ArgsCase {
        const char* args;
        bool ok;
        size_t appended;
    };
    // vectorFromLuaArgs reads the n arguments above index 1. Numbers and destroyed objects are
    // skipped, but an object of another class or light userdata stops the read with failure,
    // keeping what was appended before it. No arguments at all also fails.
    for (const ArgsCase& c : {ArgsCase{"", false, 0}, ArgsCase{"A, 7, B", true, 2}, ArgsCase{"A, doomed, B", true, 2},
                              ArgsCase{"A, box, B", false, 1}, ArgsCase{"A, texture, B", false, 1},
                              ArgsCase{"raw, A", false, 0}}) {
        // Keeps only the nil self at index 1 before each case.
        lua_settop(L, 1);
        run(std::string("__args = {") + c.args + "}");
        lua_getglobal(L, "__args");
        const int n = static_cast<int>(lua_objlen(L, -1));
        // Pushes the table's entries as arguments from index 3, then removes the table so that
        // they start at index 2.
        for (int i = 1; i <= n; ++i) lua_rawgeti(L, 2, i);
        lua_remove(L, 2);
        mg::Vector<Node*> layers;
        EXPECT_EQ(vectorFromLuaArgs(L, n, &layers), c.ok) << c.args;
        EXPECT_EQ(static_cast<size_t>(layers.size()), c.appended) << c.args;
    }
}

TEST_F(Objects, OldContainerWriters) {
    mg::AutoreleasePool pool;
    Sprite sprite;
    Unregistered unregistered;
    auto* inner = mg::__Array::create();
    inner->addObject(mg::__Float::create(0.5f));
    auto* dictionary = mg::__Dictionary::create();
    dictionary->setObject(mg::__Bool::create(false), "flag");
    dictionary->setObject(&sprite, "sprite");
    auto* array = mg::__Array::create();
    array->addObject(mg::__String::create("a"));
    array->addObject(mg::__Integer::create(3));
    array->addObject(&unregistered);
    array->addObject(inner);
    array->addObject(dictionary);
    array->addObject(mg::__Double::create(-1.5));

    lua_settop(L, 0);
    // A null array and a null dictionary each push an empty table.
    arrayToLua(L, array);
    arrayToLua(L, nullptr);
    dictionaryToLua(L, nullptr);
    ASSERT_EQ(lua_gettop(L), 3);
    EXPECT_EQ(describe(2), "{}");
    EXPECT_EQ(describe(3), "{}");
    lua_getfield(L, 1, "x");
    lua_pop(L, 1);
    // Six elements become five: the Unregistered object is dropped, and that drop is the one
    // assertion logged.
    EXPECT_EQ(lua_objlen(L, 1), 5u);
    lua_rawgeti(L, 1, 4);
    lua_getfield(L, -1, "sprite");
    EXPECT_EQ(typeAt(-1), "mg.Sprite");
    lua_pop(L, 1);
    // The sprite field is cleared before describe, so only the flag is left in the nested
    // dictionary.
    lua_pushnil(L);
    lua_setfield(L, -2, "sprite");
    lua_pop(L, 1);
    // The __Integer and __Double values become numbers, and the nested array and dictionary become
    // nested tables.
    EXPECT_EQ(describe(1), "{[1]=\"a\",[2]=3,[3]={[1]=0.5},[4]={flag=false},[5]=-1.5}");
    EXPECT_EQ(logLines(), std::vector<std::string>{"Assert failed: the type isn't suppored."});
    EXPECT_EQ(sprite.getReferenceCount(), 3u);  // the dictionary's and the writer's

    // An array that holds itself stops at the nesting limit.
    clearLog();
    auto* loop = mg::__Array::create();
    loop->addObject(loop);
    lua_settop(L, 0);
    arrayToLua(L, loop);
    EXPECT_EQ(logLines(), std::vector<std::string>{"Assert failed: the type isn't suppored."});
    // Emptying loop before the pool is cleared breaks its hold on itself.
    loop->removeAllObjects();
    pool.clear();
    sprite.release();
}

TEST_F(Objects, RayCastInfo) {
    Shape shape;
    mg::PhysicsRayCastInfo info;
    info.start = mg::Vec2(1, 2);
    info.end = mg::Vec2(3, 4);
    info.contact = mg::Vec2(5, 6);
    info.normal = mg::Vec2(0, 1);
    info.fraction = 0.25f;
    lua_settop(L, 0);
    // Without a shape the table has no shape field, and the end point is written under 'ended'.
    physicsRayCastInfoToLua(L, info);
    info.shape = &shape;
    // With a shape set, the shape is pushed as a Ref and so gets its Lua id.
    physicsRayCastInfoToLua(L, info);
    ASSERT_EQ(lua_gettop(L), 2);
    EXPECT_EQ(describe(1), "{contact={x=5,y=6},ended={x=3,y=4},fraction=0.25,normal={x=0,y=1},start={x=1,y=2}}");
    lua_getfield(L, 2, "shape");
    EXPECT_EQ(typeAt(3), "mg.PhysicsShape");
    EXPECT_EQ(shape._luaID, static_cast<int>(shape._ID));
}

}  // namespace
}  // namespace convtest
