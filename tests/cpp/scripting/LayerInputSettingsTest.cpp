/*
 * Checks that listeners added through a layer's input settings are registered with the director's
 * event dispatcher, and that they leave it again when the settings end. The settings end either
 * when the layer is released or when its user object is cleared. The test compares the
 * dispatcher's counts for the touch and keyboard IDs with counts taken at the start, so listeners
 * registered elsewhere do not affect the result.
 */
#include <gtest/gtest.h>

#include "engine/2d/nodes/Layer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "scripting/manual/mg/LayerInputSettings.h"

namespace {

// The listeners made for a layer leave the dispatcher with the layer's
// settings: when the layer goes, and when its user object is replaced.
TEST(LayerInputSettings, ListenersLeaveWithTheSettings) {
    mg::EventDispatcher* dispatcher = mg::Director::getInstance()->getEventDispatcher();
    const auto touchId = mg::EventListenerTouchOneByOne::LISTENER_ID;
    const auto keyId = mg::EventListenerKeyboard::LISTENER_ID;
    // Baseline counts taken before either pass; each pass must return the dispatcher to exactly
    // these numbers.
    const size_t touches = dispatcher->listenerCount(touchId);
    const size_t keys = dispatcher->listenerCount(keyId);
    // The first pass ends the settings by the layer's last release; the second clears the user
    // object while the layer is still retained.
    for (bool replaceUserObject : {false, true}) {
        mg::Layer* layer = nullptr;
        {
            // The pool drains at the closing brace, so the counts checked afterwards show the
            // listeners are still registered once the autoreleased objects are gone; only the
            // retain keeps the layer itself.
            mg::AutoreleasePool pool;
            layer = mg::Layer::create();
            layer->retain();
            auto* settings = mg::LayerInputSettings::of(layer, true);
            // A second lookup, passing false, must return the same settings object the first call
            // produced.
            ASSERT_EQ(settings, mg::LayerInputSettings::of(layer, false));
            auto* touch = mg::EventListenerTouchOneByOne::create();
            touch->onTouchBegan = [](mg::Touch*, mg::Event*) { return true; };
            settings->addListener("touchListenerOneByOne", touch, 5);
            auto* key = mg::EventListenerKeyboard::create();
            key->onKeyReleased = [](mg::EventKeyboard::KeyCode, mg::Event*) {};
            settings->addListener("keyboardListener", key);
        }
        EXPECT_EQ(dispatcher->listenerCount(touchId), touches + 1);
        EXPECT_EQ(dispatcher->listenerCount(keyId), keys + 1);
        if (replaceUserObject) layer->setUserObject(nullptr);
        else layer->release();
        EXPECT_EQ(dispatcher->listenerCount(touchId), touches);
        EXPECT_EQ(dispatcher->listenerCount(keyId), keys);
        // In the user-object pass the layer outlives its settings and is released only after the
        // counts are checked.
        if (replaceUserObject) layer->release();
    }
}

}  // namespace
