/*
 * Tests how UI widgets pass touches up to their parent layouts and how widget events reach Lua.
 * WidgetTouchTest runs a scene through the engine fixture, then feeds it synthetic touches through
 * the director's event dispatcher. InterceptingLayout writes each touch its children hand up into
 * a shared vector, so the order can be compared as text. Another test removes a button inside its
 * own callback, and WidgetCallbackTest sends a sender-less event to a Lua function.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/nodes/Scene.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventTouch.h"
#include "engine/runtime/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/ui/Widget.h"
#include "tests/cpp/scripting/LuaEngineTestSupport.h"
#include "tests/cpp/support/NodeTestSupport.h"

namespace {

using mg::ui::Widget;

// A layout that notes the touches its child widgets show it.
class InterceptingLayout : public mg::ui::Layout {
public:
    // Names the layout so its entries in seen can be told apart, and autoreleases it so the test
    // never deletes it.
    static InterceptingLayout* create(const char* name) {
        auto* layout = new InterceptingLayout();
        layout->setName(name);
        layout->autorelease();
        return layout;
    }
    void interceptTouchEvent(TouchEventType event, Widget* sender, mg::Touch* touch) override {
        // Records layout name, the event as its enum's integer and the sender's name, then calls
        // the base so the touch still goes further up. seen must point at a live vector before any
        // touch arrives.
        seen->push_back(getName() + ":" + std::to_string(static_cast<int>(event)) + ":" + sender->getName());
        Layout::interceptTouchEvent(event, sender, touch);
    }
    std::vector<std::string>* seen = nullptr;
};

class WidgetTouchTest : public nodetest::EngineFixture {
protected:
    // A touch in GL coordinates, handed to the director's dispatcher.
    void touch(mg::EventTouch::EventCode code, float x, float y) {
        mg::Touch point;
        // Flips y against the window height; in a window 640 high, a y of 50 reaches the touch as
        // 590.
        point.setTouchInfo(0, x, mg::Director::getInstance()->getWinSize().height - y);
        mg::EventTouch event;
        event.setEventCode(code);
        event.setTouches({&point});
        mg::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }
    void press(float x, float y) {
        touch(mg::EventTouch::EventCode::BEGAN, x, y);
        touch(mg::EventTouch::EventCode::ENDED, x, y);
    }
};

TEST_F(WidgetTouchTest, TouchesTakenByAWidgetReachItsParentWidgetsWhileItPropagates) {
    std::vector<std::string> seen;
    auto* scene = mg::Scene::create();
    auto* outer = InterceptingLayout::create("outer");
    auto* inner = InterceptingLayout::create("inner");
    outer->seen = inner->seen = &seen;
    auto* button = mg::ui::Button::create();
    button->setName("button");
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(mg::Size(40, 20));
    button->setPosition(mg::Vec2(50, 50));
    inner->addChild(button);
    outer->addChild(inner);
    scene->addChild(outer);
    run(scene);

    press(50, 50);
    // For each event the nearer layout hears the touch first, then the outer one.
    EXPECT_EQ(seen, (std::vector<std::string>{"inner:0:button", "outer:0:button", "inner:2:button", "outer:2:button"}));
    seen.clear();
    // This miss must add nothing either, since seen is only checked after it and the next press.
    press(200, 200);  // outside
    button->setPropagateTouchEvents(false);
    press(50, 50);
    EXPECT_TRUE(seen.empty());
}

TEST_F(WidgetTouchTest, AWidgetDestroyedByItsOwnCallbackFinishesTheTouch) {
    auto* scene = mg::Scene::create();
    auto* button = mg::ui::Button::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(mg::Size(40, 20));
    button->setPosition(mg::Vec2(50, 50));
    scene->addChild(button);
    run(scene);
    int clicks = 0;
    // The button leaves the scene on ENDED, before the click is handled; the click must still be
    // counted once.
    button->addTouchEventListener([&](mg::Ref* sender, Widget::TouchEventType event) {
        if (event == Widget::TouchEventType::ENDED) static_cast<Widget*>(sender)->removeFromParent();
    });
    button->addClickEventListener([&](mg::Ref*) { ++clicks; });
    const ssize_t children = scene->getChildrenCount();
    press(50, 50);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene->getChildrenCount(), children - 1);
    // This press lands where the button was; with the button gone, no click is counted.
    press(50, 50);
    EXPECT_EQ(clicks, 1);
}

class WidgetCallbackTest : public luatest::LuaEngineFixture {};

TEST_F(WidgetCallbackTest, ANullSenderReachesTheHandlerAsNil) {
    // f joins its argument count, its first argument through tostring and its second argument with
    // colons.
    run("seen = nil function f(...) seen = select('#', ...) .. ':' .. tostring((...)) .. ':' .. select(2, ...) end");
    const int handler = handlerFor("f");
    // The null sender must still arrive as a first argument, nil, with the event 2 after it, and
    // the call returns 0.
    EXPECT_EQ(sendWidgetEventToLua(handler, nullptr, 2), 0);
    EXPECT_EQ(eval("seen"), "2:nil:2");
    toluafix_remove_function(L, handler);
}

}  // namespace
