/*
 * Tests the geometry conversions between Lua tables and engine value types. Readers take a table
 * at stack index 2 and fill a caller-owned output. Writers push one table whose keys are checked
 * against expected text. checkReads drives every reader case the same way: a fresh stack, the
 * argument built by running Lua, then the result, the output, the stack height and the error log
 * are each compared. Writers are also checked by reading their table back.
 */
#include <functional>
#include <sstream>

#include "tests/cpp/scripting/ConversionTestSupport.h"
#include "scripting/conversions/GeometryConversions.h"

namespace convtest {
namespace {

using GeometryTables = LuaFixture;

// One reader case. A failing read must leave the output at the preset value, so `value` shows
// whether a reader wrote anything before refusing.
struct ReadCase {
    const char* table;  // Lua expression put at argument 2
    bool ok;
    const char* value;  // the output after the read, as the show function prints it
    const char* log;    // the one report expected, or nullptr
};

// The reader is given the function name "mg.Node:f", which appears in every expected error line. A
// reader must return with the stack exactly as it found it (top 2), whether it succeeds or fails.
template <class T, class Reader, class Show>
void checkReads(LuaFixture& f, lua_State* L, Reader reader, Show show, T preset,
                std::initializer_list<ReadCase> cases) {
    for (const ReadCase& c : cases) {
        // Clears the log first so that each case's single expected report is counted on its own.
        f.clearLog();
        // Index 1 holds nil and the evaluated expression becomes index 2, so the reader works at a
        // positive index above another value.
        lua_settop(L, 0);
        lua_pushnil(L);
        f.run(std::string("__arg = ") + c.table);
        lua_getglobal(L, "__arg");
        // Starts from the preset each time, because a failing or partial read must leave it in
        // place.
        T out = preset;
        EXPECT_EQ(reader(L, 2, &out, "mg.Node:f"), c.ok) << c.table;
        EXPECT_EQ(lua_gettop(L), 2) << c.table;
        EXPECT_EQ(show(out), c.value) << c.table;
        if (c.log) {
            ASSERT_EQ(f.logLines().size(), 1u) << c.table;
            EXPECT_EQ(f.logLines()[0], c.log);
        } else {
            EXPECT_TRUE(f.logLines().empty()) << c.table;
        }
    }
}

// Joins values with commas and no trailing separator, e.g. join(5, -6.5) gives "5,-6.5". The fold
// sets the separator only after the first value is written.
template <class... V>
std::string join(V... values) {
    std::ostringstream out;
    const char* sep = "";
    ((out << sep << values, sep = ","), ...);
    return out.str();
}

// The report for a number where a table is expected at argument 2 of "mg.Node:f". The indentation
// is part of the message.
const char* const kNotTable = "error:\n     mg.Node:f argument #2 is 'number'; 'table' expected.\n";

// Missing or non-numeric fields read as 0; numeric strings such as '5' convert. Fields are looked
// up through __index, so a metatable default counts. Only a non-table fails, and it leaves the
// preset.
TEST_F(GeometryTables, NamedFieldReaders) {
    auto showVec2 = [](const mg::Vec2& v) { return join(v.x, v.y); };
    checkReads(*this, L, vec2FromLua, showVec2, mg::Vec2(9, 9),
               {{"{x = 5, y = -6.5}", true, "5,-6.5", nullptr},
                {"{x = '5', y = true}", true, "5,0", nullptr},
                {"{}", true, "0,0", nullptr},
                {"setmetatable({}, {__index = {x = 3}})", true, "3,0", nullptr},
                {"5", false, "9,9", kNotTable},
                {"nil", false, "9,9", "error:\n     mg.Node:f argument #2 is 'nil'; 'table' expected.\n"}});
    checkReads(*this, L, sizeFromLua, [](const mg::Size& s) { return join(s.width, s.height); }, mg::Size(1, 1),
               {{"{width = 10}", true, "10,0", nullptr}, {"{}", true, "0,0", nullptr}});
    checkReads(*this, L, rectFromLua,
               [](const mg::Rect& r) { return join(r.origin.x, r.origin.y, r.size.width, r.size.height); },
               mg::Rect(), {{"{x = 1, y = 2, width = 3, height = 4}", true, "1,2,3,4", nullptr}});
    checkReads(*this, L, vec3FromLua, [](const mg::Vec3& v) { return join(v.x, v.y, v.z); }, mg::Vec3(),
               {{"{z = 3, x = 1}", true, "1,0,3", nullptr}, {"1e300", false, "0,0,0", kNotTable}});
    // The unary plus prints the bytes as numbers rather than as characters. The cases show 300
    // wrapping to 44 and -1 to 255, 255.9 truncating, and NaN or 1e300 giving 0.
    checkReads(*this, L, color3BFromLua, [](const mg::Color3B& c) { return join(+c.r, +c.g, +c.b); },
               mg::Color3B(7, 7, 7), {{"{r = 300, g = -1, b = 255.9}", true, "44,255,255", nullptr},
                                      {"{r = 0/0, g = 1e300}", true, "0,0,0", nullptr}});
    checkReads(*this, L, color4BFromLua, [](const mg::Color4B& c) { return join(+c.r, +c.g, +c.b, +c.a); },
               mg::Color4B(7, 7, 7, 7), {{"{r = 1, g = 2, b = 3}", true, "1,2,3,0", nullptr}});
    checkReads(*this, L, color4FFromLua, [](const mg::Color4F& c) { return join(c.r, c.g, c.b, c.a); },
               mg::Color4F(), {{"{r = 0.5, a = 1e300}", true, "0.5,0,0,inf", nullptr}});
    // src = -1 wraps to 4294967295 in the unsigned field, and 771.9 truncates to 771.
    checkReads(*this, L, blendFuncFromLua, [](const mg::BlendFunc& b) { return join(b.src, b.dst); },
               mg::BlendFunc{1, 1}, {{"{src = -1, dst = 771.9}", true, "4294967295,771", nullptr}});
    checkReads(*this, L, physicsMaterialFromLua,
               [](const mg::PhysicsMaterial& m) { return join(m.density, m.restitution, m.friction); },
               mg::PhysicsMaterial(), {{"{friction = 0.25, density = 2}", true, "2,0,0.25", nullptr}});
    checkReads(*this, L, quaternionFromLua, [](const mg::Quaternion& q) { return join(q.x, q.y, q.z, q.w); },
               mg::Quaternion(), {{"{w = 1}", true, "0,0,0,1", nullptr}});
    checkReads(*this, L, vec4FromLua, [](const mg::Vec4& v) { return join(v.x, v.y, v.z, v.w); }, mg::Vec4(),
               {{"{x = 1, w = 4}", true, "1,0,0,4", nullptr}});
    // A point read through the wrapper reports without a function name.
    checkReads(*this, L, pointFromLua, showVec2, mg::Vec2(),
               {{"true", false, "0,0", "error:\n      argument #2 is 'boolean'; 'table' expected.\n"}});
}

// Unlike the named-field readers, these require every field. A missing one fails without any log
// line.
TEST_F(GeometryTables, AffineTransformAndMatrixReaders) {
    auto showAffine = [](const mg::AffineTransform& t) { return join(t.a, t.b, t.c, t.d, t.tx, t.ty); };
    const mg::AffineTransform nines{9, 9, 9, 9, 9, 9};
    // Fields are read in the order a, b, c, d, tx, ty, and the read stops at the first missing
    // one. With ty absent, 1 to 5 are written and ty keeps 9. With a absent, nothing changes.
    checkReads(*this, L, affineTransformFromLua, showAffine, nines,
               {{"{a = 1, b = 2, c = 3, d = 4, tx = 5, ty = 6}", true, "1,2,3,4,5,6", nullptr},
                {"{a = 1, b = 2, c = 3, d = 4, tx = 5}", false, "1,2,3,4,5,9", nullptr},
                {"{b = 2}", false, "9,9,9,9,9,9", nullptr},
                {"5", false, "9,9,9,9,9,9", kNotTable}});

    auto showMat = [](const mg::Mat4& m) {
        std::ostringstream out;
        for (float v : m.m) out << v << ' ';
        return out.str();
    };
    // Needs entries 1 to 16. A non-numeric entry reads as 0 and a numeric string converts. Fifteen
    // entries fail and leave the ZERO preset whole.
    checkReads(*this, L, mat4FromLua, showMat, mg::Mat4::ZERO,
               {{"{1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16}", true, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 ", nullptr},
                {"{1,2,'x',4,5,6,7,8,9,10,11,12,13,14,15,'16'}", true, "1 2 0 4 5 6 7 8 9 10 11 12 13 14 15 16 ",
                 nullptr},
                {"{1,2,3,4,5,6,7,8,9,10,11,12,13,14,15}", false, "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ", nullptr},
                {"5", false, "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ", kNotTable}});
}

// On success with elements, the reader allocates an array with new[] and the caller deletes it. An
// empty table succeeds but leaves both outputs untouched. An element that is not a table is
// reported at index -1, where it sits on the stack at that moment.
TEST_F(GeometryTables, PointListReader) {
    struct Case {
        const char* table;
        bool ok;
        const char* points;  // nullptr: outputs untouched
        const char* log;
    };
    const Case cases[] = {
        {"{}", true, nullptr, nullptr},
        {"{{x = 1}, {2}}", true, "1,0 0,0 ", nullptr},
        {"{{x = 1}, 5}", false, nullptr,
         "error:\n     mg.CardinalSplineBy:create argument #-1 is 'number'; 'table' expected.\n"},
        {"7", false, nullptr,
         "error:\n     mg.CardinalSplineBy:create argument #2 is 'number'; 'table' expected.\n"},
    };
    for (const Case& c : cases) {
        clearLog();
        lua_settop(L, 0);
        lua_pushnil(L);
        run(std::string("__arg = ") + c.table);
        lua_getglobal(L, "__arg");
        // The sentinel address and a count of -1 reveal whether the reader assigned either output.
        mg::Vec2 sentinel;
        mg::Vec2* points = &sentinel;
        int count = -1;
        EXPECT_EQ(vec2ArrayFromLua(L, 2, &points, &count, "mg.CardinalSplineBy:create"), c.ok) << c.table;
        EXPECT_EQ(lua_gettop(L), 2);
        if (c.points) {
            std::ostringstream out;
            for (int i = 0; i < count; ++i) out << points[i].x << ',' << points[i].y << ' ';
            EXPECT_EQ(out.str(), c.points);
            delete[] points;
        } else {
            EXPECT_EQ(points, &sentinel);
            EXPECT_EQ(count, -1);
        }
        if (c.log) {
            ASSERT_EQ(logLines().size(), 1u);
            EXPECT_EQ(logLines()[0], c.log);
        } else {
            EXPECT_TRUE(logLines().empty());
        }
    }
}

// Each writer must push exactly one value. The expected text lists keys sorted, with array entries
// as bracketed indices.
TEST_F(GeometryTables, WritersPushOneTableWithExactKeys) {
    struct Case {
        std::function<void()> write;
        const char* table;
    };
    const mg::Vec2 points[] = {{1, 2}, {3, 4}};
    mg::Mat4 m;
    // Distinct values 0, 0.5, …, 7.5 make any reordering of the sixteen entries visible in the
    // text and in the round trip.
    for (int i = 0; i < 16; ++i) m.m[i] = float(i) / 2;
    const Case cases[] = {
        {[&] { vec2ToLua(L, {1.5f, -2}); }, "{x=1.5,y=-2}"},
        {[&] { pointToLua(L, {1, 2}); }, "{x=1,y=2}"},
        {[&] { vec3ToLua(L, {1, 2, 3}); }, "{x=1,y=2,z=3}"},
        {[&] { vec4ToLua(L, {1, 2, 3, 4}); }, "{w=4,x=1,y=2,z=3}"},
        {[&] { quaternionToLua(L, {1, 2, 3, 4}); }, "{w=4,x=1,y=2,z=3}"},
        {[&] { sizeToLua(L, {3, 4}); }, "{height=4,width=3}"},
        {[&] { rectToLua(L, {1, 2, 3, 4}); }, "{height=4,width=3,x=1,y=2}"},
        {[&] { color3BToLua(L, {255, 0, 7}); }, "{b=7,g=0,r=255}"},
        {[&] { color4BToLua(L, {1, 2, 3, 255}); }, "{a=255,b=3,g=2,r=1}"},
        {[&] { color4FToLua(L, {0.5f, 0, 1, 0.25f}); }, "{a=0.25,b=1,g=0,r=0.5}"},
        {[&] { physicsMaterialToLua(L, {1, 0.5f, 0.25f}); }, "{density=1,friction=0.25,restitution=0.5}"},
        {[&] { blendFuncToLua(L, mg::BlendFunc{0x0302, 0xFFFFFFFF}); }, "{dst=4294967295,src=770}"},
        {[&] { affineTransformToLua(L, {1, 2, 3, 4, 5, 6}); }, "{a=1,b=2,c=3,d=4,tx=5,ty=6}"},
        {[&] { mat4ToLua(L, m); },
         "{[1]=0,[2]=0.5,[3]=1,[4]=1.5,[5]=2,[6]=2.5,[7]=3,[8]=3.5,[9]=4,[10]=4.5,[11]=5,[12]=5.5,[13]=6,"
         "[14]=6.5,[15]=7,[16]=7.5}"},
        {[&] { vec2ArrayToLua(L, points, 2); }, "{[1]={x=1,y=2},[2]={x=3,y=4}}"},
        {[&] { vec2ArrayToLua(L, points, 0); }, "{}"},
        {[&] { vec2ArrayToLua(L, points, -3); }, "{}"},
    };
    for (const Case& c : cases) {
        lua_settop(L, 0);
        c.write();
        ASSERT_EQ(lua_gettop(L), 1) << c.table;
        EXPECT_EQ(describe(1), c.table);
    }
    // Passing a null state must return without touching anything, since there is no stack to
    // check.
    sizeToLua(nullptr, {1, 1});  // no state: nothing happens

    // What a writer writes, its reader reads back.
    lua_settop(L, 0);
    // Round trip: the matrix written at index 1 must read back equal, entry for entry.
    mat4ToLua(L, m);
    mg::Mat4 back = mg::Mat4::ZERO;
    ASSERT_TRUE(mat4FromLua(L, 1, &back));
    EXPECT_EQ(back, m);
    lua_settop(L, 0);
    affineTransformToLua(L, {1, 2, 3, 4, 5, 6});
    mg::AffineTransform t{};
    // Reads at a negative index, so the readers accept a relative index as well as an absolute
    // one.
    ASSERT_TRUE(affineTransformFromLua(L, -1, &t));
    EXPECT_TRUE(mg::AffineTransformEqualToTransform(t, {1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace convtest
