/*
 * Tests LuaValue on its own, without a Lua state. It covers the default and scalar values, text
 * made from null or with embedded zeros, and reference counting of object values through copies
 * and assignments. It also checks that copies of maps and lists share nothing.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "scripting/core/LuaValue.h"

namespace {

using mg::LuaValue;
using mg::LuaValueKind;

struct Thing : mg::Ref {};

TEST(LuaValue, ScalarsAndText) {
    // A default LuaValue is the integer 0.
    EXPECT_EQ(LuaValue().getKind(), LuaValueKind::Int);
    EXPECT_EQ(LuaValue().intValue(), 0);
    EXPECT_EQ(LuaValue::makeInt(-7).intValue(), -7);
    EXPECT_FLOAT_EQ(LuaValue::makeFloat(0.5f).floatValue(), 0.5f);
    EXPECT_EQ(LuaValue::makeBool(true).getKind(), LuaValueKind::Boolean);
    EXPECT_TRUE(LuaValue::makeBool(true).boolValue());
    // A null char pointer becomes empty text, still of kind String.
    const LuaValue fromNull = LuaValue::makeText(static_cast<const char*>(nullptr));
    EXPECT_EQ(fromNull.getKind(), LuaValueKind::String);
    EXPECT_EQ(fromNull.textValue(), "");
    // The std::string overload keeps the embedded zero byte.
    EXPECT_EQ(LuaValue::makeText(std::string("a\0b", 3)).textValue(), std::string("a\0b", 3));
}

TEST(LuaValue, ObjectValuesHoldOneReferenceEach) {
    // Thing starts with one reference and each live LuaValue holding it adds one, so each count
    // below is 1 plus the values alive at that point.
    auto* thing = new Thing();
    {
        const LuaValue a = LuaValue::makeObject(thing, "mg.Node");
        EXPECT_EQ(thing->getReferenceCount(), 2u);
        EXPECT_EQ(a.objectTypeName(), "mg.Node");
        {
            const LuaValue copy = a;
            EXPECT_EQ(thing->getReferenceCount(), 3u);
            EXPECT_EQ(copy.objectValue(), thing);
            // The copy holds its own type-name string, not the original's.
            EXPECT_NE(&copy.objectTypeName(), &a.objectTypeName());
        }
        EXPECT_EQ(thing->getReferenceCount(), 2u);

        LuaValue target = LuaValue::makeObject(thing, std::string("mg.Sprite"));
        EXPECT_EQ(thing->getReferenceCount(), 3u);
        target = LuaValue::makeText("over");  // assigning text over an object releases it
        EXPECT_EQ(thing->getReferenceCount(), 2u);
        target = a;
        EXPECT_EQ(thing->getReferenceCount(), 3u);
        target = target;  // self-assignment changes nothing
        EXPECT_EQ(thing->getReferenceCount(), 3u);
        EXPECT_EQ(target.objectTypeName(), "mg.Node");
    }
    // Only the test's own reference remains, which release drops.
    EXPECT_EQ(thing->getReferenceCount(), 1u);
    thing->release();
}

TEST(LuaValue, CopiesOfNestedValuesShareNothing) {
    mg::LuaValueList list{LuaValue::makeInt(1), LuaValue::makeText("two")};
    mg::LuaValueMap map{{"list", LuaValue::makeList(list)}, {"name", LuaValue::makeText("x")}};
    LuaValue source = LuaValue::makeMap(map);
    const LuaValue copy = source;

    source = LuaValue::makeMap({{"list", LuaValue::makeList({})}});
    ASSERT_EQ(copy.getKind(), LuaValueKind::Map);
    const auto& copiedList = copy.mapValue().at("list").listValue();
    ASSERT_EQ(copiedList.size(), 2u);
    EXPECT_EQ(copiedList.back().textValue(), "two");
    EXPECT_EQ(copy.mapValue().at("name").textValue(), "x");
    EXPECT_NE(&copy.mapValue(), &map);
    // Reassigning source leaves the copy with its two-element list and its name, because the copy
    // holds its own maps and lists.
    EXPECT_TRUE(source.mapValue().at("list").listValue().empty());
}

}  // namespace
