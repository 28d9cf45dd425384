/*
 * Drives the Lua engine's dispatch entry points with each kind of event record and checks both
 * what the bound Lua function receives and what result comes back. The fixture registers tolua
 * classes for the pushed types and owns several nodes, an event, a control object and three
 * touches. It also defines recorder, which records each call's arguments as text in calls and
 * returns the global result. Every dispatch goes through dispatch(), which plants one value on the
 * Lua stack and checks that it is alone there afterwards, so no path may leak or consume stack
 * slots. Later tests go through the real event dispatcher with touch and custom listeners, and the
 * last test covers the remaining engine entry points and the config hook.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/nodes/Node.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/deprecated/__NotificationCenter.h"
#include "engine/runtime/Acceleration.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventCustom.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerCustom.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/EventTouch.h"
#include "engine/runtime/Touch.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "tests/cpp/scripting/LuaEngineTestSupport.h"

namespace {

using mg::ScriptHandlerMgr;
using HandlerType = ScriptHandlerMgr::HandlerType;

// Empty subclasses give each pushed object its own C++ type, so each maps to its own Lua class in
// SetUp.
struct TestMenuItem : mg::Node {};
struct TestTableView : mg::Node {};
struct TestTableViewCell : mg::Node {};
struct TestArmature : mg::Node {};
struct TestBone : mg::Node {};
struct TestControl : mg::Ref {};  // no Lua type of its own

// Objects of every kind the dispatches push, and a Lua function that records
// each call's arguments as text ("(ended,10,70)"; userdata by type, tables in
// braces) and answers the global result.
class DispatchTest : public luatest::LuaEngineFixture {
protected:
    void SetUp() override {
        LuaEngineFixture::SetUp();
        // Each class is registered after its base; TestControl has no entry of its own, so it
        // reaches Lua as mg.Ref.
        ensureClass("mg.Ref", "", typeid(mg::Ref));
        ensureClass("mg.Node", "mg.Ref", typeid(mg::Node));
        ensureClass("mg.MenuItem", "mg.Node", typeid(TestMenuItem));
        ensureClass("mg.Touch", "mg.Ref", typeid(mg::Touch));
        ensureClass("mg.Event", "mg.Ref", typeid(mg::Event));
        ensureClass("mg.EventCustom", "mg.Event", typeid(mg::EventCustom));
        ensureClass("mg.TableView", "mg.Node", typeid(TestTableView));
        ensureClass("mg.TableViewCell", "mg.Node", typeid(TestTableViewCell));
        ensureClass("mgs.Armature", "mg.Node", typeid(TestArmature));
        ensureClass("mgs.Bone", "mg.Node", typeid(TestBone));
        // show prints userdata by tolua type, tables as space-separated items in braces, and
        // anything else through tostring. recorder counts its arguments with select('#'), so an
        // empty call records "()" while a passed nil would still show.
        run(R"(
            calls = {}
            function show(v)
                if type(v) == 'userdata' then return tolua.type(v) end
                if type(v) ~= 'table' then return tostring(v) end
                local items = {}
                for i, x in ipairs(v) do items[i] = show(x) end
                return '{' .. table.concat(items, ' ') .. '}'
            end
            function recorder(...)
                local parts = {}
                for i = 1, select('#', ...) do parts[i] = show((select(i, ...))) end
                calls[#calls + 1] = '(' .. table.concat(parts, ',') .. ')'
                return result
            end)");
        // With a height of 100, the y values Lua receives are 100 minus the y set on a touch: the
        // first touch, set at y 30, shows as 70.
        mg::Director::getInstance()->setWinSize(mg::Size(200, 100));
        node = mg::Node::create();
        node->retain();
        // Each object made with new starts with one reference; the node is retained after create,
        // so the single release per object in TearDown balances them all.
        item = new TestMenuItem();
        view = new TestTableView();
        cell = new TestTableViewCell();
        armature = new TestArmature();
        bone = new TestBone();
        event = new mg::Event(mg::Event::Type::MOUSE);
        control = new TestControl();
        // owned lists everything TearDown must release, and the touches are appended as they are
        // made.
        owned = {node, item, view, cell, armature, bone, event, control};
        for (int i = 0; i < 3; ++i) {
            touches.push_back(new mg::Touch());
            // Touch i gets id i+1 at x 10(i+1) and y 30+10i, which gives ids 1 to 3 at (10,30),
            // (20,40) and (30,50).
            touches.back()->setTouchInfo(i + 1, 10.0f * (i + 1), 30.0f + 10 * i);
            owned.push_back(touches.back());
        }
    }
    void TearDown() override {
        for (auto* o : owned) o->release();
        LuaEngineFixture::TearDown();
    }

    // Files a new recorder handler under the object and type.
    int bind(void* object, int type) {
        const int handler = handlerFor("recorder");
        ScriptHandlerMgr::getInstance()->bindObjectHandler(object, handler, static_cast<HandlerType>(type));
        return handler;
    }
    // The recorded calls since the last look, joined by " | ".
    std::string takeCalls() {
        // Reads and then empties the Lua calls table, so each check sees only the calls made since
        // the previous one.
        std::string calls = eval("table.concat(calls, ' | ')");
        run("calls = {}");
        return calls;
    }
    void setResult(const char* value) { run(std::string("result = ") + value); }

    // Runs a dispatch on a stack holding one value of the caller's; checks
    // that the value is still there, alone, afterwards.
    int dispatch(const std::function<int()>& call) {
        lua_pushstring(L, "caller's value");
        const int result = call();
        // A dispatch that leaves results behind or pops the caller's value fails these checks.
        EXPECT_EQ(lua_gettop(L), 1);
        EXPECT_STREQ(lua_tostring(L, 1), "caller's value");
        lua_settop(L, 0);
        return result;
    }

    std::vector<mg::Ref*> owned;
    mg::Node* node = nullptr;
    TestMenuItem* item = nullptr;
    TestTableView* view = nullptr;
    TestTableViewCell* cell = nullptr;
    TestArmature* armature = nullptr;
    TestBone* bone = nullptr;
    mg::Event* event = nullptr;
    TestControl* control = nullptr;
    std::vector<mg::Touch*> touches;
};

TEST_F(DispatchTest, ScriptEventsByKind) {
    // action and mask are read through pointers that the records hold, so each case's before()
    // changes what the same record reports.
    int action = 0, mask = 0;
    // On the kind 7 path, Lua receives x rounded to float precision, printed as 0.10000000149012;
    // the handler path for type 36 below shows 0.1.
    mg::Acceleration acceleration(0.1, -0.5, 1.0, 2.0);
    std::vector<mg::Touch*> noTouches;
    const std::vector<mg::Touch*> threeTouches = touches;
    bind(node, 0);
    bind(item, 1);
    bind(view, 2);
    bind(node, 4);
    bind(node, 5);
    bind(node, 6);
    bind(control, 7);
    bind(control, 9);
    // This id is not bound to any object; the schedule and common records carry it themselves.
    const int scheduled = handlerFor("recorder");
    item->setTag(7);

    mg::ObjectValueRecord nodeEvent(node, &action);
    mg::ObjectValueRecord menuEvent(item, nullptr);
    // Without a target, the CallFunc dispatch pushes nothing at all rather than a nil.
    mg::ObjectValueRecord callFuncWithTarget(view, node), callFuncAlone(view, nullptr);
    mg::ScheduleEventRecord schedule(scheduled, 0.5f);
    // Phase 2 shows as ended; phase 7 has no name, so the handler is not called.
    mg::LayerTouchRecord layerTouch(2, node, touches[0], event), badPhase(7, node, touches[0], event);
    mg::LayerTouchesRecord layerTouches(1, node, &threeTouches, event), emptyTouches(1, node, &noTouches, event);
    // Codes 7 and 18 give backClicked and menuClicked; any other code still calls the handler, but
    // with no arguments.
    mg::KeypadEventRecord back(7, node), menu(18, node), other(5, node);
    // Mask 0x5 sets bits 0 and 2 and reaches the two handlers filed on control, at types 7 and 9;
    // 0x200 reaches neither of them.
    mg::ObjectValueRecord accelerometer(node, &acceleration), controlEvent(control, &mask);
    // The common records carry their handler id; id 0 calls nothing, an empty name with no source
    // gives an empty call, and the view given with "mg.Node" still arrives as mg.TableView.
    mg::CommonEventRecord common(scheduled, "clicked", control, ""), commonNoSource(scheduled, "", nullptr, nullptr),
        commonTyped(scheduled, "typed", view, "mg.Node"), commonNoHandler(0, "x", nullptr, nullptr);

    // calls is the expected recorder text; an empty string means the handler must not run.
    struct Case {
        const char* what;
        int kind;
        void* data;
        std::function<void()> before;
        const char* calls;
    } cases[] = {
        {"enter", 0, &nodeEvent, [&] { action = 0; }, "(enter)"},
        {"exit", 0, &nodeEvent, [&] { action = 1; }, "(exit)"},
        {"transition finished", 0, &nodeEvent, [&] { action = 2; }, "(enterTransitionFinish)"},
        {"transition starts", 0, &nodeEvent, [&] { action = 3; }, "(exitTransitionStart)"},
        {"cleanup", 0, &nodeEvent, [&] { action = 4; }, "(cleanup)"},
        {"unknown node action", 0, &nodeEvent, [&] { action = 5; }, ""},
        {"negative node action", 0, &nodeEvent, [&] { action = -1; }, ""},
        {"menu item", 1, &menuEvent, [] {}, "(7,mg.MenuItem)"},
        {"CallFunc with target", 2, &callFuncWithTarget, [] {}, "(mg.Node)"},
        {"CallFunc without target", 2, &callFuncAlone, [] {}, "()"},
        {"schedule", 3, &schedule, [] {}, "(0.5)"},
        {"layer touch", 4, &layerTouch, [] {}, "(ended,10,70)"},
        {"layer touch, unknown phase", 4, &badPhase, [] {}, ""},
        {"layer touches", 5, &layerTouches, [] {}, "(moved,{10 70 1 20 60 2 30 50 3})"},
        {"layer touches, none", 5, &emptyTouches, [] {}, ""},
        {"back key", 6, &back, [] {}, "(backClicked)"},
        {"menu key", 6, &menu, [] {}, "(menuClicked)"},
        {"other key", 6, &other, [] {}, "()"},
        {"accelerometer", 7, &accelerometer, [] {}, "(0.10000000149012,-0.5,1,2)"},
        {"control bits 0 and 2", 8, &controlEvent, [&] { mask = 0x5; }, "(mg.Ref,5) | (mg.Ref,5)"},
        {"control bit 9", 8, &controlEvent, [&] { mask = 0x200; }, ""},
        {"common event", 9, &common, [] {}, "(clicked,mg.Ref)"},
        {"common event, typed source", 9, &commonTyped, [] {}, "(typed,mg.TableView)"},
        {"common event, no name nor source", 9, &commonNoSource, [] {}, "()"},
        {"common event, no handler", 9, &commonNoHandler, [] {}, ""},
        {"kind 10", 10, &nodeEvent, [] {}, ""},
    };
    // Every handler answers 3, so a nonzero dispatch result shows that some handler ran.
    setResult("3");
    for (auto& c : cases) {
        c.before();
        // The outer record pairs the kind number with the record for that kind.
        mg::EngineEventRecord record(c.kind, c.data);
        const int result = dispatch([&] { return engine->dispatchScriptEvent(&record); });
        EXPECT_EQ(takeCalls(), c.calls) << c.what;
        // Cases that record calls must answer 3 and those that record none must answer 0.
        EXPECT_EQ(result, *c.calls ? 3 : 0) << c.what;
    }
    // A null record is rejected with 0 and leaves the stack intact.
    EXPECT_EQ(dispatch([&] { return engine->dispatchScriptEvent(nullptr); }), 0);

    // Only the handlers of the set bits run; the last call's result is the answer.
    ScriptHandlerMgr::getInstance()->unbindObjectHandler(control, static_cast<HandlerType>(9));
    mask = 0x5;
    mg::EngineEventRecord controlRecord(8, &controlEvent);
    EXPECT_EQ(dispatch([&] { return engine->dispatchScriptEvent(&controlRecord); }), 3);
    EXPECT_EQ(takeCalls(), "(mg.Ref,5)");
}

TEST_F(DispatchTest, HandlerEventsByType) {
    // Both viewPayload and nullCell hold null. Scroll ignores the pointer, while cell touched
    // calls nothing without a cell.
    void* noCell = nullptr;
    mg::PointerPayloadRecord viewPayload(nullptr), cellPayload(cell), nullCell(noCell);
    mg::IntPayloadRecord progress(40), failure(-2);
    float loaded = 0.5f;
    // The casts hand the test nodes to records typed for the studio classes; Lua still names them
    // by the classes registered in SetUp.
    mg::ArmatureMovementRecord movement(reinterpret_cast<mgstudio::Armature*>(armature), 1, "walk");
    mg::ArmatureFrameRecord frame(reinterpret_cast<mgstudio::Bone*>(bone), "hit", 3, 4);
    // Armature kinds 0, 1 and 2 carry a movement, a frame and a load progress; kind 5 matches none
    // of them.
    mg::ArmatureEventRecord movementEvent(0, &movement), frameEvent(1, &frame), loadEvent(2, &loaded),
        unknownArmatureEvent(5, &movement);
    mg::Acceleration acceleration(0.1, 0.2, 0.3, 4);
    mg::AccelerationEventRecord accelerationEvent(&acceleration, event);
    mg::EventCustom custom("game.saved");
    mg::KeyEventRecord key(12, event), keyWithoutEvent(12, nullptr);
    mg::TouchEventRecord touch(touches[0], event), touchWithoutEvent(touches[0], nullptr);
    mg::TouchesEventRecord twoTouches({touches[0], touches[1]}, event), noTouches({}, event);
    mg::EventOnlyRecord mouse(event);

    // Recorder is bound on view for every tested type, so an empty call list comes from the
    // dispatch itself and not from a missing handler.
    for (int type : {21, 23, 27, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 44, 48, 52}) bind(view, type);
    // result is the expected answer. The armature cases answer 0 even when the handler runs, and
    // the types that call nothing answer 0 too.
    struct Case {
        const char* what;
        int type;
        void* payload;
        const char* calls;
        int result;
    } cases[] = {
        {"scroll", 21, &viewPayload, "(mg.TableView)", 3},
        {"scroll without payload", 21, nullptr, "", 0},
        {"cell touched", 23, &cellPayload, "(mg.TableView,mg.TableViewCell)", 3},
        {"cell touched without cell", 23, &nullCell, "", 0},
        {"data source type through the plain dispatch", 27, &cellPayload, "", 0},
        {"type 30", 30, &viewPayload, "", 0},
        {"type 34", 34, &viewPayload, "", 0},
        {"type 52", 52, &viewPayload, "", 0},
        {"assets progress", 31, &progress, "(40)", 3},
        {"assets success", 32, &progress, "()", 3},
        {"assets error", 33, &failure, "(-2)", 3},
        {"armature movement", 35, &movementEvent, "(mgs.Armature,1,walk)", 0},
        {"armature frame", 35, &frameEvent, "(mgs.Bone,hit,3,4)", 0},
        {"armature loading", 35, &loadEvent, "(0.5)", 0},
        {"armature, unknown kind", 35, &unknownArmatureEvent, "", 0},
        {"acceleration", 36, &accelerationEvent, "(mg.Event,0.1,0.2,0.3,4)", 3},
        {"custom", 37, &custom, "(mg.EventCustom)", 3},
        {"key", 38, &key, "(12,mg.Event)", 3},
        {"key without event", 38, &keyWithoutEvent, "", 0},
        {"touch", 40, &touch, "(mg.Touch,mg.Event)", 3},
        {"touch without event", 40, &touchWithoutEvent, "", 0},
        {"touches", 44, &twoTouches, "({mg.Touch mg.Touch},mg.Event)", 3},
        {"no touches", 44, &noTouches, "", 0},
        {"mouse", 48, &mouse, "(mg.Event)", 3},
    };
    setResult("3");
    for (const auto& c : cases) {
        // Every payload travels in a record whose object is view, the object the handlers are
        // bound on.
        mg::ObjectValueRecord record(view, c.payload);
        EXPECT_EQ(dispatch([&] { return engine->dispatchHandlerEvent(c.type, &record); }), c.result) << c.what;
        EXPECT_EQ(takeCalls(), c.calls) << c.what;
    }
    // The same types without a filed handler call nothing.
    mg::ObjectValueRecord unfiled(node, &touch);
    EXPECT_EQ(dispatch([&] { return engine->dispatchHandlerEvent(40, &unfiled); }), 0);
    EXPECT_EQ(dispatch([&] { return engine->dispatchHandlerEvent(40, nullptr); }), 0);
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(DispatchTest, TableDataSourceResultsGoToTheReader) {
    // source returns two values, 40 and 80, only for index 4; any other index returns a single 7.
    run("function source(view, index) calls[#calls + 1] = show(view) .. ',' .. tostring(index) "
        "if index == 4 then return index * 10, index * 20 end return 7 end");
    for (int type : {27, 28, 29})
        ScriptHandlerMgr::getInstance()->bindObjectHandler(view, handlerFor("source"), static_cast<HandlerType>(type));
    // The payloads point at longs holding the index the source receives.
    long index = 4, other = 2;
    mg::PointerPayloadRecord payload(&index), otherPayload(&other);
    mg::ObjectValueRecord record(view, &payload), otherRecord(view, &otherPayload);
    std::string read;
    // reader gets the number of results left on the stack and must pop them. It writes the count,
    // then each type from bottom to top, then the numeric values.
    auto reader = [&](lua_State* state, int count) {
        read += std::to_string(count) + ":";
        for (int i = count; i >= 1; --i) read += std::string(luaL_typename(state, -i)) + " ";
        for (int i = count; i >= 1; --i)
            if (lua_isnumber(state, -i)) read += std::to_string(lua_tointeger(state, -i)) + " ";
        lua_pop(state, count);
    };
    // count is how many results are asked for. Cell size always leaves two results, padding with
    // nil when the source gives one; cell at index leaves one whatever the count; number of cells
    // passes no index, which shows as nil; a count of 0 calls nothing.
    struct Case {
        const char* what;
        int type;
        mg::ObjectValueRecord* record;
        int count;
        const char* calls;
        const char* read;
        int result;
    } cases[] = {
        {"cell size", 27, &record, 2, "mg.TableView,4", "2:number number 40 80 ", 1},
        {"cell size, one result given", 27, &otherRecord, 2, "mg.TableView,2", "2:number nil 7 ", 1},
        {"cell at index asks one result", 28, &record, 5, "mg.TableView,4", "1:number 40 ", 1},
        {"number of cells", 29, &record, 1, "mg.TableView,nil", "1:number 7 ", 1},
        {"no results asked", 27, &record, 0, "", "", 0},
        {"not a data source type", 22, &record, 1, "", "", 0},
        {"no record", 27, nullptr, 2, "", "", 0},
    };
    for (const auto& c : cases) {
        read.clear();
        // The answer is 1 when the source ran and 0 otherwise.
        EXPECT_EQ(dispatch([&] { return engine->dispatchHandlerEventWithResults(c.type, c.record, c.count, reader); }),
                  c.result)
            << c.what;
        EXPECT_EQ(eval("table.concat(calls, ' | ')"), c.calls) << c.what;
        run("calls = {}");
        EXPECT_EQ(read, c.read) << c.what;
    }
}

// Through the stand-in engine: a touch listener whose callbacks hand their
// records to the dispatch, as the listener bindings do.
TEST_F(DispatchTest, TouchListenerClaimsWhatItsScriptAnswers) {
    auto* listener = mg::EventListenerTouchOneByOne::create();
    // forward builds a touch callback that wraps the touch and event in records under the
    // listener, and reports whether the dispatch answered nonzero.
    auto forward = [this, listener](int type) {
        return [this, listener, type](mg::Touch* touch, mg::Event* e) {
            mg::TouchEventRecord payload(touch, e);
            mg::ObjectValueRecord record(listener, &payload);
            return engine->dispatchHandlerEvent(type, &record) != 0;
        };
    };
    listener->onTouchBegan = forward(40);
    auto moved = forward(41);
    // onTouchMoved returns nothing, so this wrapper drops the dispatch answer.
    listener->onTouchMoved = [moved](mg::Touch* t, mg::Event* e) { moved(t, e); };
    // began returns the global claim, so whether the touch is claimed follows the script's answer.
    run("function began(touch, event) calls[#calls + 1] = 'began ' .. show(touch) return claim end "
        "function movedTo(touch, event) calls[#calls + 1] = 'moved ' .. show(event) end");
    ScriptHandlerMgr::getInstance()->bindObjectHandler(listener, handlerFor("began"), HandlerType::TouchBegan);
    ScriptHandlerMgr::getInstance()->bindObjectHandler(listener, handlerFor("movedTo"), HandlerType::TouchMoved);
    auto* dispatcher = mg::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(listener, 1);

    mg::EventTouch touchEvent;
    touchEvent.setTouches({touches[0]});
    // With claim false, began answers 0, the touch stays unclaimed and the moved event never
    // reaches movedTo; with true, both calls arrive.
    for (const char* claim : {"false", "true"}) {
        run(std::string("claim = ") + claim);
        touchEvent.setEventCode(mg::EventTouch::EventCode::BEGAN);
        dispatcher->dispatchEvent(&touchEvent);
        touchEvent.setEventCode(mg::EventTouch::EventCode::MOVED);
        dispatcher->dispatchEvent(&touchEvent);
        EXPECT_EQ(lua_gettop(L), 0);
    }
    // The event arrives under the Lua type of its own class.
    EXPECT_EQ(takeCalls(), "began mg.Touch | began mg.Touch | moved mg.EventTouch");
    EXPECT_TRUE(listener->isClaimed(touches[0]));
    dispatcher->removeEventListener(listener);
}

// Through the stand-in engine: a custom listener filed for a script.
TEST_F(DispatchTest, CustomEventReachesItsScriptListener) {
    auto* dispatcher = mg::Director::getInstance()->getEventDispatcher();
    mg::EventListenerCustom* listener = nullptr;
    // listener is captured by reference because it is assigned only when addCustomEventListener
    // returns; the callback reads it at dispatch time.
    listener = dispatcher->addCustomEventListener("game.saved", [this, &listener](mg::EventCustom* e) {
        mg::ObjectValueRecord record(listener, e);
        engine->dispatchHandlerEvent(37, &record);
    });
    bind(listener, 37);
    dispatcher->dispatchCustomEvent("game.saved");
    // An event of another name reaches no listener, so only one call is recorded.
    dispatcher->dispatchCustomEvent("game.loaded");
    EXPECT_EQ(takeCalls(), "(mg.EventCustom)");
    EXPECT_EQ(lua_gettop(L), 0);
    dispatcher->removeEventListener(listener);
}

TEST_F(DispatchTest, EngineEntryPoints) {
    EXPECT_EQ(mg::LuaEngine::getInstance(), engine);
    EXPECT_EQ(engine->getStack(), stack);
    EXPECT_EQ(engine->getScriptKind(), 1);
    setResult("4");
    const int handler = handlerFor("recorder");
    // runEventHandler passes the name and the object, if there is one; a type name without an
    // object adds nothing, as the tock call shows.
    EXPECT_EQ(dispatch([&] { return engine->runEventHandler(handler, "tick", control, nullptr); }), 4);
    EXPECT_EQ(dispatch([&] { return engine->runEventHandler(handler, "tock", nullptr, "mg.Node"); }), 4);
    EXPECT_EQ(dispatch([&] { return engine->runScheduleHandler(handler, 0.25f, nullptr); }), 4);
    // A handler id of 0 answers 0 without calling anything.
    EXPECT_EQ(dispatch([&] { return engine->runScheduleHandler(0, 0.25f, nullptr); }), 0);
    auto* center = mg::__NotificationCenter::getInstance();
    center->registerScriptObserver("saved", handler);
    // The notification handler runs only for a name that has a registered observer.
    EXPECT_EQ(dispatch([&] { return engine->runNotificationHandler(center, "saved"); }), 4);
    EXPECT_EQ(dispatch([&] { return engine->runNotificationHandler(center, "other"); }), 0);
    center->unregisterScriptObserver("saved");
    EXPECT_EQ(takeCalls(), "(tick,mg.Ref) | (tock) | (0.25) | (saved)");
    // The reserved hooks answer 0 even with null arguments.
    EXPECT_EQ(engine->reservedHook1(nullptr, nullptr) + engine->reservedHook2(nullptr) +
                  engine->reservedHook4(nullptr, nullptr, nullptr) + engine->reservedHook7(nullptr, nullptr),
              0);

    // An object that never reached Lua and has no handlers changes nothing.
    log.clear();
    engine->dropScriptObject(control);
    EXPECT_TRUE(lines().empty());

    // Only a function hook can answer true, and only by returning true or a nonzero number;
    // returning 0 or nothing counts as false.
    struct Config {
        const char* hook;
        bool answer;
    } configs[] = {{"__onParseConfig = 5", false},
                   {"__onParseConfig = {}", false},
                   {"__onParseConfig = nil", false},
                   {"function __onParseConfig() return true end", true},
                   {"function __onParseConfig() return 1 end", true},
                   {"function __onParseConfig() return 0 end", false},
                   {"function __onParseConfig() end", false}};
    for (const auto& c : configs) {
        run(c.hook);
        log.clear();
        // The int cast lets the bool answer pass through dispatch's int callback.
        EXPECT_EQ(dispatch([&] { return int(engine->forwardConfigToScript(1, "{}")); }), int(c.answer)) << c.hook;
        // A hook that is not a function logs one line, nil included; a function hook logs nothing.
        EXPECT_EQ(lines().size(), std::string(c.hook).find("function") == 0 ? 0u : 1u) << c.hook;
    }
}

}  // namespace
