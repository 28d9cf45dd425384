/*
 * Checks through the Lua engine fixture that every physics class has its Lua type name registered
 * both under its C++ type id and under its bare class name, and that scripts see PHYSICS_INFINITY
 * with its C++ value. One table of type and name pairs drives a single loop. The loop builds the
 * expected Lua name from each bare name and looks it up in both maps.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/physics/EventListenerPhysicsContactWithBodies.h"
#include "engine/physics/EventListenerPhysicsContactWithGroup.h"
#include "engine/physics/EventListenerPhysicsContactWithShapes.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/physics/PhysicsJointDistance.h"
#include "engine/physics/PhysicsJointFixed.h"
#include "engine/physics/PhysicsJointGear.h"
#include "engine/physics/PhysicsJointGroove.h"
#include "engine/physics/PhysicsJointLimit.h"
#include "engine/physics/PhysicsJointMotor.h"
#include "engine/physics/PhysicsJointPin.h"
#include "engine/physics/PhysicsJointRatchet.h"
#include "engine/physics/PhysicsJointRotaryLimit.h"
#include "engine/physics/PhysicsJointRotarySpring.h"
#include "engine/physics/PhysicsJointSpring.h"
#include "engine/physics/PhysicsShapeBox.h"
#include "engine/physics/PhysicsShapeCircle.h"
#include "engine/physics/PhysicsShapeEdgeBox.h"
#include "engine/physics/PhysicsShapeEdgeChain.h"
#include "engine/physics/PhysicsShapeEdgePolygon.h"
#include "engine/physics/PhysicsShapeEdgeSegment.h"
#include "engine/physics/PhysicsShapePolygon.h"
#include "engine/physics/PhysicsWorld.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "tests/cpp/scripting/LuaEngineTestSupport.h"

namespace {

using PhysicsBindings = luatest::LuaEngineFixture;

// Both type-name maps know every physics class once the state is set up,
// the debug-draw class too, although it has no functions.
TEST_F(PhysicsBindings, EveryClassIsInBothTypeNameMaps) {
    // Each entry pairs a C++ type with its bare class name. The order carries no meaning, because
    // every entry is checked on its own. The debug-draw class is listed like the rest, so a class
    // with no functions still needs both map entries.
    const std::vector<std::pair<std::type_index, const char*>> classes = {
        {typeid(mg::PhysicsBody), "PhysicsBody"},
        {typeid(mg::PhysicsWorld), "PhysicsWorld"},
        {typeid(mg::PhysicsJoint), "PhysicsJoint"},
        {typeid(mg::PhysicsJointLimit), "PhysicsJointLimit"},
        {typeid(mg::PhysicsJointFixed), "PhysicsJointFixed"},
        {typeid(mg::EventListenerPhysicsContact), "EventListenerPhysicsContact"},
        {typeid(mg::EventListenerPhysicsContactWithGroup), "EventListenerPhysicsContactWithGroup"},
        {typeid(mg::PhysicsShape), "PhysicsShape"},
        {typeid(mg::PhysicsShapePolygon), "PhysicsShapePolygon"},
        {typeid(mg::PhysicsShapeBox), "PhysicsShapeBox"},
        {typeid(mg::PhysicsJointMotor), "PhysicsJointMotor"},
        {typeid(mg::PhysicsJointRatchet), "PhysicsJointRatchet"},
        {typeid(mg::PhysicsJointDistance), "PhysicsJointDistance"},
        {typeid(mg::PhysicsShapeCircle), "PhysicsShapeCircle"},
        {typeid(mg::PhysicsShapeEdgePolygon), "PhysicsShapeEdgePolygon"},
        {typeid(mg::PhysicsJointPin), "PhysicsJointPin"},
        {typeid(mg::PhysicsContactPreSolve), "PhysicsContactPreSolve"},
        {typeid(mg::PhysicsDebugDraw), "PhysicsDebugDraw"},
        {typeid(mg::PhysicsShapeEdgeChain), "PhysicsShapeEdgeChain"},
        {typeid(mg::PhysicsShapeEdgeSegment), "PhysicsShapeEdgeSegment"},
        {typeid(mg::PhysicsJointGear), "PhysicsJointGear"},
        {typeid(mg::PhysicsContact), "PhysicsContact"},
        {typeid(mg::EventListenerPhysicsContactWithBodies), "EventListenerPhysicsContactWithBodies"},
        {typeid(mg::PhysicsJointRotarySpring), "PhysicsJointRotarySpring"},
        {typeid(mg::PhysicsContactPostSolve), "PhysicsContactPostSolve"},
        {typeid(mg::PhysicsJointGroove), "PhysicsJointGroove"},
        {typeid(mg::PhysicsShapeEdgeBox), "PhysicsShapeEdgeBox"},
        {typeid(mg::PhysicsJointRotaryLimit), "PhysicsJointRotaryLimit"},
        {typeid(mg::PhysicsJointSpring), "PhysicsJointSpring"},
        {typeid(mg::EventListenerPhysicsContactWithShapes), "EventListenerPhysicsContactWithShapes"},
    };
    for (const auto& c : classes) {
        // The expected Lua name puts the class under the mg table, so "PhysicsBody" is expected as
        // "mg.PhysicsBody".
        const std::string luaType = std::string("mg.") + c.second;
        // The same Lua name must come back from the type-id map and from the class-name map, so a
        // class registered in only one of them fails one of the two checks.
        EXPECT_EQ(luaTypeNameByTypeId[c.first], luaType);
        EXPECT_EQ(luaTypeNameByClassName[c.second], luaType);
    }
    // std::to_string writes the C++ value in fixed notation with six decimals before it is spliced
    // into the script. eval returns the Lua comparison as the text true or false.
    EXPECT_EQ(eval("PHYSICS_INFINITY == " + std::to_string(mg::PHYSICS_INFINITY)), "true");
}

}  // namespace
