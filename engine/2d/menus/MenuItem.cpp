/*
 * Holds the base item behaviour. activate runs the callback and then, when a script engine is
 * installed, sends it a menu-item event carrying this item. Selection and enabling are plain
 * flags. rect gives the item's box from position, anchor and unscaled content size.
 */
#include "engine/2d/menus/MenuItem.h"

#include <cstdio>

#include "engine/base/InitAutoreleased.h"
#include "engine/base/ScriptSupport.h"

namespace mg {

MenuItem::MenuItem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

MenuItem* MenuItem::create() { return create(nullptr); }

MenuItem* MenuItem::create(const Callback& callback) {
    return initAutoreleased(new MenuItem(), [&](MenuItem* item) {
        item->_callback = callback;
        return item->init();
    });
}

void MenuItem::activate() {
    // A disabled item runs neither the callback nor the script event.
    if (!_enabled) return;
    // Kept alive through the callbacks, which may remove the item.
    retain();
    if (_callback) _callback(this);
    if (ScriptEngineProtocol* engine = ScriptEngineManager::getInstance()->getScriptEngine()) {
        ObjectValueRecord data(this, nullptr);
        EngineEventRecord record(EngineEventKind::MenuItem, &data);
        engine->dispatchScriptEvent(&record);
    }
    release();
}

// Scale and rotation are ignored. A 100 by 40 item at (200, 100) with a centred anchor gives a box
// from (150, 80), 100 wide and 40 high.
Rect MenuItem::rect() const {
    return Rect(_position.x - _contentSize.width * _anchorPoint.x, _position.y - _contentSize.height * _anchorPoint.y,
                _contentSize.width, _contentSize.height);
}

std::string MenuItem::getDescription() const {
    char text[48];
    std::snprintf(text, sizeof text, "<MenuItem | tag = %d>", _tag);
    return text;
}

}  // namespace mg
