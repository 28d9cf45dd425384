/*
 * Tests the Lua readers and writers that turn engine record structs into Lua tables and back: font
 * definitions, TTF configurations, uniforms, vertex and mesh attributes, timeline animation info
 * and physics contact data. putArg places a table at argument 2, and each reader writes it into a
 * preset struct. Each case then shows which fields are overwritten, which keep the preset and
 * which fall back to a default, and log lines hold the report for a bad field. Each writer pushes
 * one table, and the expected text lists its keys alphabetically, so one string comparison covers
 * the whole table.
 */
#include <cstring>
#include <memory>
#include <sstream>

#include "tests/cpp/scripting/ConversionTestSupport.h"
#include "scripting/conversions/RecordConversions.h"

namespace convtest {
namespace {

using Records = LuaFixture;

// Puts the value of expression at argument 2 (argument 1 is a dummy self).
void putArg(LuaFixture& f, lua_State* L, const std::string& expression) {
    // The stack is emptied and nil pushed as self, so the evaluated value lands at index 2, the
    // index every reader below is told to read.
    lua_settop(L, 0);
    lua_pushnil(L);
    // Going through the global __arg lets any Lua expression, table constructors included, be
    // evaluated by run and then pushed onto the stack.
    f.run("__arg = " + expression);
    lua_getglobal(L, "__arg");
}

// Flattens every field the font reader touches into one line split by bars, so a whole struct is
// compared at once. Unary plus prints the colour bytes as numbers rather than characters.
std::string show(const mg::FontDefinition& d) {
    std::ostringstream o;
    o << d._fontName << '|' << d._fontSize << '|' << int(d._alignment) << '|' << int(d._vertAlignment) << '|'
      << +d._fontFillColor.r << ',' << +d._fontFillColor.g << ',' << +d._fontFillColor.b << '|'
      << d._dimensions.width << ',' << d._dimensions.height << '|' << d._shadow._shadowEnabled << ','
      << d._shadow._shadowOffset.width << ',' << d._shadow._shadowOffset.height << ',' << d._shadow._shadowBlur
      << ',' << d._shadow._shadowOpacity << '|' << d._stroke._strokeEnabled << ',' << +d._stroke._strokeColor.r
      << ',' << +d._stroke._strokeColor.g << ',' << +d._stroke._strokeColor.b << ',' << d._stroke._strokeSize;
    return o.str();
}

// Every field here differs from the reader's fallbacks, so a field the reader leaves alone shows
// its preset value, for example dimensions 7,7, shadow offset 8,8 and stroke colour 1,2,3. The
// alignment is not set, and on a rejected argument it prints as 1.
mg::FontDefinition preset() {
    mg::FontDefinition d;
    d._fontName = "preset";
    d._fontSize = 99;
    d._fontFillColor = mg::Color3B::RED;
    d._dimensions = mg::Size(7, 7);
    d._shadow = {true, mg::Size(8, 8), 9, 9};
    d._stroke._strokeEnabled = true;
    d._stroke._strokeColor = mg::Color3B(1, 2, 3);
    d._stroke._strokeSize = 9;
    return d;
}

TEST_F(Records, FontDefinitionReader) {
    struct Case {
        const char* table;
        bool ok;
        const char* value;
        const char* log;
    };
    // For a table, the reader resets name, size, alignments, fill colour and both enable flags to
    // Arial, 32, 0, 0, white and false, but keeps dimensions unless the table gives them ({width =
    // 3} becomes 3,0). When shadowEnabled is true, missing shadow fields become 5,5, 1 and 1. When
    // strokeEnabled is true, the stroke colour defaults to 0,0,255 and the size to 1, and a
    // partial colour such as {g = 9} zeroes the other channels. Bad nested fields keep ok true and
    // log 'argument #3' with no function name.
    const Case cases[] = {
        {"{}", true, "Arial|32|0|0|255,255,255|7,7|0,8,8,9,9|0,1,2,3,9", nullptr},
        {"{shadowEnabled = false, shadowBlur = 3}", true, "Arial|32|0|0|255,255,255|7,7|0,8,8,3,9|0,1,2,3,9",
         nullptr},
        {"{shadowBlur = 3, shadowOffset = {width = 1}}", true, "Arial|32|0|0|255,255,255|7,7|0,8,8,9,9|0,1,2,3,9",
         nullptr},
        {"{shadowEnabled = true}", true, "Arial|32|0|0|255,255,255|7,7|1,5,5,1,1|0,1,2,3,9", nullptr},
        {"{shadowEnabled = true, shadowOffset = {width = 2, height = 3}, shadowOpacity = '0.5'}", true,
         "Arial|32|0|0|255,255,255|7,7|1,2,3,1,0.5|0,1,2,3,9", nullptr},
        {"{strokeEnabled = true}", true, "Arial|32|0|0|255,255,255|7,7|0,8,8,9,9|1,0,0,255,1", nullptr},
        {"{strokeEnabled = true, strokeColor = {g = 9}, strokeSize = 2}", true,
         "Arial|32|0|0|255,255,255|7,7|0,8,8,9,9|1,0,9,0,2", nullptr},
        {"{strokeEnabled = false, strokeSize = 4}", true, "Arial|32|0|0|255,255,255|7,7|0,8,8,9,9|0,1,2,3,9",
         nullptr},
        {"{shadowEnabled = 1, shadowBlur = 3}", true, "Arial|32|0|0|255,255,255|7,7|0,8,8,3,9|0,1,2,3,9",
         "error:\n      argument #3 is 'number'; 'boolean' expected.\n"},
        {"{fontFillColor = 5}", true, "Arial|32|0|0|255,255,255|7,7|0,8,8,9,9|0,1,2,3,9",
         "error:\n      argument #3 is 'number'; 'table' expected.\n"},
        {"{fontName = 12, fontSize = '20.7', fontAlignmentH = 2, fontAlignmentV = 1.5, "
         "fontDimensions = {width = 3}, fontFillColor = {r = 1}}",
         true, "12|20|2|1|1,0,0|3,0|0,8,8,9,9|0,1,2,3,9", nullptr},
        {"{fontName = true, fontSize = 1e300}", true,
         "Arial|-2147483648|0|0|255,255,255|7,7|0,8,8,9,9|0,1,2,3,9", nullptr},
        {"'x'", false, "preset|99|1|0|255,0,0|7,7|1,8,8,9,9|1,1,2,3,9",
         "error:\n     mg.Label:f argument #2 is 'string'; 'table' expected.\n"},
    };
    // Each case starts from a fresh stack and log and a fresh preset, so no field or report
    // carries over from the case before.
    for (const Case& c : cases) {
        clearLog();
        putArg(*this, L, c.table);
        mg::FontDefinition d = preset();
        // The function name passed here appears only in the report for a non-table argument; the
        // last case ('x') returns false and leaves the preset untouched, alignment 1 and shadow
        // enabled included.
        EXPECT_EQ(fontDefinitionFromLua(L, 2, &d, "mg.Label:f"), c.ok) << c.table;
        // The reader must leave the stack as it found it: dummy self plus the table, two slots.
        EXPECT_EQ(lua_gettop(L), 2);
        EXPECT_EQ(show(d), c.value) << c.table;
        if (c.log) {
            ASSERT_EQ(logLines().size(), 1u) << c.table;
            EXPECT_EQ(logLines()[0], c.log);
        } else {
            EXPECT_TRUE(logLines().empty()) << c.table;
        }
    }
}

TEST_F(Records, FontDefinitionWriterAndRoundTrip) {
    mg::FontDefinition d = preset();
    d._alignment = mg::TextHAlignment::RIGHT;
    lua_settop(L, 0);
    // The writer uses the same keys the reader accepts, so reading its table back must reproduce d
    // exactly; RIGHT appears as fontAlignmentH=2.
    fontDefinitionToLua(L, d);
    ASSERT_EQ(lua_gettop(L), 1);
    EXPECT_EQ(describe(1),
              "{fontAlignmentH=2,fontAlignmentV=0,fontDimensions={height=7,width=7},fontFillColor={b=0,g=0,r=255},"
              "fontName=\"preset\",fontSize=99,shadowBlur=9,shadowEnabled=true,shadowOffset={height=8,width=8},"
              "shadowOpacity=9,strokeColor={b=3,g=2,r=1},strokeEnabled=true,strokeSize=9}");
    mg::FontDefinition back;
    // Called without a function name; a well-formed table needs none, since no report is made.
    ASSERT_TRUE(fontDefinitionFromLua(L, 1, &back));
    EXPECT_EQ(show(back), show(d));
}

// A null customGlyphs prints as "null", which tells it apart from an empty text, printed as
// nothing between two bars.
std::string show(const mg::TTFConfig& c) {
    std::ostringstream o;
    o << c.fontFilePath << '|' << c.fontSize << '|' << int(c.glyphs) << '|' << (c.customGlyphs ? c.customGlyphs : "null")
      << '|' << c.distanceFieldEnabled << '|' << c.outlineSize;
    return o.str();
}

TEST_F(Records, TTFConfigReaderAndWriter) {
    struct Case {
        const char* table;
        const char* value;
    };
    // Any table resets every field: path and glyph text become empty, size and outline 0, glyphs 1
    // and the flag false. Numbers truncate (12.9 to 12) and numeric strings convert ('2' to 2).
    // Numbers turn into text for the string fields, so 5 becomes "5" and 1.5 becomes "1.5". Other
    // wrong types fall back to the default ('x' and 'y' give 0 and 1, and 1 for the flag gives
    // false), and the read still succeeds.
    const Case cases[] = {
        {"{}", "|0|1||0|0"},
        {"{fontFilePath = 'a.ttf', fontSize = 12.9, glyphs = 3, customGlyphs = 'abc', distanceFieldEnabled = true, "
         "outlineSize = '2'}",
         "a.ttf|12|3|abc|1|2"},
        {"{fontFilePath = 5, fontSize = 'x', glyphs = 'y', customGlyphs = 1.5, distanceFieldEnabled = 1, "
         "outlineSize = {}}",
         "5|0|1|1.5|0|0"},
    };
    for (const Case& c : cases) {
        putArg(*this, L, c.table);
        // The record starts from a configuration whose every field differs from the reader's
        // fallbacks, so each printed field shows what the reader wrote.
        TTFConfigRecord config(mg::TTFConfig("keep", 77, mg::GlyphCollection::ASCII, "keep", true, 5));
        ASSERT_TRUE(ttfConfigFromLua(L, 2, &config, "f")) << c.table;
        EXPECT_EQ(show(config), c.value);
    }
    // Not a table: the record is left as it was. Made from a configuration,
    // it keeps a copy of the text that one pointed at.
    putArg(*this, L, "false");
    // The glyph text lives in a heap string that is freed before the record is read or printed, so
    // the 40 k characters can only come from the record's own copy.
    auto kept = std::make_unique<std::string>(40, 'k');
    TTFConfigRecord untouched(mg::TTFConfig("keep", 77, mg::GlyphCollection::ASCII, kept->c_str()));
    kept.reset();
    EXPECT_FALSE(ttfConfigFromLua(L, 2, &untouched, "f"));
    EXPECT_EQ(show(untouched), "keep|77|2|" + std::string(40, 'k') + "|0|0");

    // The glyph text outlives the table and the Lua strings it came from,
    // and each copy of a record, made or assigned, keeps a text of its own:
    // these outlive the record they were copied from.
    putArg(*this, L, "{customGlyphs = 12345}");
    // A number given as customGlyphs is stored as its text, 12345.
    auto numeric = std::make_unique<TTFConfigRecord>();
    ASSERT_TRUE(ttfConfigFromLua(L, 2, numeric.get()));
    // The field comes only from an __index metamethod, so the reader's field lookups honour
    // metamethods. The 40-character string it returns has no reference left in Lua once the read
    // is done.
    run("__arg = setmetatable({}, {__index = function(_, key) return key == 'customGlyphs' and string.rep('q', 40) end})");
    lua_getglobal(L, "__arg");
    auto text = std::make_unique<TTFConfigRecord>();
    // The table sits at the top of the stack, past the usual argument 2, so it is read through the
    // relative index -1.
    ASSERT_TRUE(ttfConfigFromLua(L, -1, text.get()));
    lua_settop(L, 0);
    // Clearing the global and running two full collections lets Lua reclaim the table and the
    // strings it produced before any record is printed.
    run("__arg = nil; collectgarbage(); collectgarbage()");
    TTFConfigRecord numericCopy(*numeric), textCopy(*text);
    TTFConfigRecord numericAssigned, textAssigned;
    numericAssigned = *numeric;
    textAssigned = *text;
    // A default record has no glyph text, so assigning it over one that had text must leave
    // customGlyphs null.
    const TTFConfigRecord none;
    TTFConfigRecord noneAssigned(*text);
    noneAssigned = none;
    // The source records are destroyed before any copy is printed, so each copy must own its text.
    numeric.reset();
    text.reset();
    for (const TTFConfigRecord* record : {&numericCopy, &numericAssigned})
        EXPECT_EQ(show(*record), "|0|1|12345|0|0");
    for (const TTFConfigRecord* record : {&textCopy, &textAssigned})
        EXPECT_EQ(show(*record), "|0|1|" + std::string(40, 'q') + "|0|0");
    EXPECT_EQ(noneAssigned.config().customGlyphs, nullptr);

    lua_settop(L, 0);
    ttfConfigToLua(L, mg::TTFConfig("f.ttf", 20, mg::GlyphCollection::CUSTOM, "xyz", false, 1));
    // A null customGlyphs is written as an empty string, and DYNAMIC is written as glyphs=0.
    ttfConfigToLua(L, mg::TTFConfig("", 0, mg::GlyphCollection::DYNAMIC, nullptr));
    ASSERT_EQ(lua_gettop(L), 2);
    EXPECT_EQ(describe(1),
              "{customGlyphs=\"xyz\",distanceFieldEnabled=false,fontFilePath=\"f.ttf\",fontSize=20,glyphs=3,"
              "outlineSize=1}");
    EXPECT_EQ(describe(2),
              "{customGlyphs=\"\",distanceFieldEnabled=false,fontFilePath=\"\",fontSize=0,glyphs=0,outlineSize=0}");
}

TEST_F(Records, AttributeAndAnimationTables) {
    // Location 3.9 truncates to 3, the string '2' converts to 2, and the number 7 becomes the name
    // "7".
    putArg(*this, L, "{location = 3.9, size = '2', type = 5126, name = 7}");
    mg::Uniform u;
    ASSERT_TRUE(uniformFromLua(L, 2, &u));
    EXPECT_EQ(u.location, 3);
    EXPECT_EQ(u.size, 2);
    EXPECT_EQ(u.type, 5126u);
    EXPECT_EQ(u.name, "7");

    // An index of -1 wraps to 4294967295, while a boolean size and a table name fall to 0 and "".
    // The missing type overwrites the preset 9 with 0, so absent fields are reset, not kept.
    putArg(*this, L, "{index = -1, size = true, name = {}}");
    mg::VertexAttrib a;
    a.type = 9;
    ASSERT_TRUE(vertexAttribFromLua(L, 2, &a));
    EXPECT_EQ(a.index, 4294967295u);
    EXPECT_EQ(a.size, 0);
    EXPECT_EQ(a.type, 0u);
    EXPECT_EQ(a.name, "");

    putArg(*this, L, "{size = 3, type = 5126, vertexAttrib = 2, attribSizeBytes = 12}");
    mg::MeshVertexAttrib m;
    ASSERT_TRUE(meshVertexAttribFromLua(L, 2, &m));
    EXPECT_EQ(m.size, 3);
    EXPECT_EQ(m.type, 5126u);
    EXPECT_EQ(m.vertexAttrib, 2);
    EXPECT_EQ(m.attribSizeBytes, 12);
    clearLog();
    // Argument 3 does not exist, and an absent argument fails without logging a report.
    EXPECT_FALSE(meshVertexAttribFromLua(L, 3, &m, "f"));  // absent: no report
    EXPECT_TRUE(logLines().empty());

    // The start index '4.5' converts and truncates to 4, and a table end index falls to 0.
    putArg(*this, L, "{name = 'run', startIndex = '4.5', endIndex = {}}");
    mgstudio::timeline::AnimationInfo info("x", 9, 9);
    ASSERT_TRUE(animationInfoFromLua(L, 2, &info));
    EXPECT_EQ(info.name, "run");
    EXPECT_EQ(info.startIndex, 4);
    EXPECT_EQ(info.endIndex, 0);
    putArg(*this, L, "1");
    // A non-table argument fails, and the report names the function passed in.
    EXPECT_FALSE(animationInfoFromLua(L, 2, &info, "mgs.ActionTimeline:f"));
    EXPECT_EQ(logLines().back(), "error:\n     mgs.ActionTimeline:f argument #2 is 'number'; 'table' expected.\n");

    lua_settop(L, 0);
    uniformToLua(L, mg::Uniform{2, 1, 35676, "u_mvp"});
    vertexAttribToLua(L, mg::VertexAttrib{1, 4, 5126, "a_color"});
    meshVertexAttribToLua(L, mg::MeshVertexAttrib{3, 5126, 2, 12});
    animationInfoToLua(L, mgstudio::timeline::AnimationInfo("walk", 1, 8));
    ASSERT_EQ(lua_gettop(L), 4);
    EXPECT_EQ(describe(1), "{location=2,name=\"u_mvp\",size=1,type=35676}");
    EXPECT_EQ(describe(2), "{index=1,name=\"a_color\",size=4,type=5126}");
    EXPECT_EQ(describe(3), "{attribSizeBytes=12,size=3,type=5126,vertexAttrib=2}");
    EXPECT_EQ(describe(4), "{endIndex=8,name=\"walk\",startIndex=1}");
}

TEST_F(Records, ContactData) {
    mg::PhysicsContactData data;
    data.points[0] = mg::Vec2(1, 2);
    data.points[1] = mg::Vec2(3, 4);
    data.count = 2;
    data.normal = mg::Vec2(0, 1);
    lua_settop(L, 0);
    // A null pointer pushes nothing, so only the first call leaves a table.
    physicsContactDataToLua(L, &data);
    physicsContactDataToLua(L, nullptr);
    ASSERT_EQ(lua_gettop(L), 1);
    // Only the first count points are written, and the table also carries POINT_MAX.
    EXPECT_EQ(describe(1), "{POINT_MAX=4,normal={x=0,y=1},points={[1]={x=1,y=2},[2]={x=3,y=4}}}");
    data.count = 99;  // never read past the four points
    physicsContactDataToLua(L, &data);
    // The result's own length is 0 because all its keys are names; its points list holds 4
    // entries, the cap shown as POINT_MAX, although count says 99.
    EXPECT_EQ(lua_objlen(L, -1), 0u);
    lua_getfield(L, -1, "points");
    EXPECT_EQ(lua_objlen(L, -1), 4u);
}

}  // namespace
}  // namespace convtest
