#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/extension/Control.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "tests/cpp/scripting/LuaEngineTestSupport.h"

namespace {

using HandlerType = mg::ScriptHandlerMgr::HandlerType;

class ControlHandlersTest : public luatest::LuaEngineFixture {};

// A control that scripts never saw (a loader's) takes the handlers filed on
// it along when it goes, as a pushed one does: none is left under its address.
TEST_F(ControlHandlersTest, AnUnpushedControlTakesItsHandlersAlong) {
    run("function f() end");
    auto* registry = mg::ScriptHandlerMgr::getInstance();
    mg::extension::Control* control = nullptr;
    {
        mg::AutoreleasePool pool;
        control = mg::extension::Control::create();
        registry->bindObjectHandler(control, handlerFor("f"), HandlerType::ControlEvent);
        ASSERT_EQ(control->_luaID, 0);
        ASSERT_NE(registry->handlersOf(control), nullptr);
    }
    EXPECT_EQ(registry->handlersOf(control), nullptr);
}

}  // namespace
