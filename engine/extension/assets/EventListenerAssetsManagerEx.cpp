/*
 * Builds a custom-event listener keyed to one manager's event name, adapting the callback to the
 * manifest event type.
 */
#include "engine/extension/assets/EventListenerAssetsManagerEx.h"

#include "engine/extension/assets/AssetsManagerEx.h"

namespace mg {
namespace extension {

EventListenerAssetsManagerEx* EventListenerAssetsManagerEx::create(
    AssetsManagerEx* manager, const std::function<void(EventAssetsManagerEx*)>& callback) {
    if (!manager) return nullptr;
    auto* listener = new EventListenerAssetsManagerEx();
    // The listener is returned autoreleased, so a caller keeps it by retaining it or adding it to
    // a dispatcher.
    listener->autorelease();
    listener->init(manager->getEventName(), [callback](EventCustom* event) {
        // The cast relies on everything sent under this event name being an EventAssetsManagerEx;
        // an empty callback is skipped.
        if (callback) callback(static_cast<EventAssetsManagerEx*>(event));
    });
    return listener;
}

}  // namespace extension
}  // namespace mg
