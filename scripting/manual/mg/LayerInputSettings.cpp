/*
 * Keeps a layer's input settings in a dictionary that is set as the layer's user object and found
 * again by a dynamic cast of that object. Flags and numbers are stored boxed as __Bool and
 * __Integer values. Listeners are added to the layer's event dispatcher, which is retained from
 * the first add on, and are then filed under their keys. The destructor takes the listeners under
 * the four listener keys out of that dispatcher, then releases it.
 */
#include "scripting/manual/mg/LayerInputSettings.h"

#include "engine/2d/nodes/Layer.h"
#include "engine/base/RefHold.h"
#include "engine/deprecated/__Bool.h"
#include "engine/deprecated/__Integer.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListener.h"

namespace mg {
namespace {

// Only listeners under these keys leave the dispatcher in the destructor; a listener filed under
// any other key stays added.
const char* const kListenerKeys[] = {"touchListenerAllAtOnce", "touchListenerOneByOne", "keyboardListener",
                                     "accListener"};

}  // namespace

LayerInputSettings* LayerInputSettings::of(Layer* layer, bool create) {
    if (!layer) return nullptr;
    if (auto* settings = dynamic_cast<LayerInputSettings*>(layer->getUserObject())) return settings;
    if (!create) return nullptr;
    auto* settings = new LayerInputSettings(layer);
    // The old user object may be all that holds the layer: the layer lives
    // until the frame ends, so the caller may go on using it.
    holdToFrameEnd(layer);
    layer->setUserObject(settings);
    // The layer's user object now holds the settings, so the reference from new is dropped.
    settings->release();
    return settings;
}

LayerInputSettings::~LayerInputSettings() {
    // forget is false because the entries go with the dictionary itself.
    for (const char* key : kListenerKeys) removeListener(key, false);
    if (_dispatcher) _dispatcher->release();
}

bool LayerInputSettings::flag(const char* key) const {
    // A missing key or a value of another kind reads as false; number gives 0 in the same cases.
    auto* value = dynamic_cast<__Bool*>(objectForKey(key));
    return value && value->getValue();
}

int LayerInputSettings::number(const char* key) const {
    auto* value = dynamic_cast<__Integer*>(objectForKey(key));
    return value ? value->getValue() : 0;
}

void LayerInputSettings::setFlag(const char* key, bool value) { setObject(__Bool::create(value), key); }
void LayerInputSettings::setNumber(const char* key, int value) { setObject(__Integer::create(value), key); }

EventListener* LayerInputSettings::listener(const char* key) const {
    return dynamic_cast<EventListener*>(objectForKey(key));
}

void LayerInputSettings::addListener(const char* key, EventListener* listener, int fixedPriority) {
    EventDispatcher* dispatcher = _layer->getEventDispatcher();
    if (!dispatcher || !listener) return;
    // Only the latest dispatcher stays retained, and removeListener goes through it; the new one
    // is retained before the old one is released.
    if (dispatcher != _dispatcher) {
        dispatcher->retain();
        if (_dispatcher) _dispatcher->release();
        _dispatcher = dispatcher;
    }
    if (fixedPriority != 0)
        dispatcher->addEventListenerWithFixedPriority(listener, fixedPriority);
    else
        dispatcher->addEventListenerWithSceneGraphPriority(listener, _layer);
    setObject(listener, key);
}

void LayerInputSettings::removeListener(const char* key, bool forget) {
    EventListener* current = listener(key);
    if (!current) return;
    if (_dispatcher) _dispatcher->removeEventListener(current);
    if (forget) removeObjectForKey(key);
}

}  // namespace mg
