#pragma once
#include <functional>

#include "engine/extension/assets/EventAssetsManagerEx.h"
#include "engine/runtime/EventListenerCustom.h"

namespace mg {
namespace extension {

// Hears the events of one manifest-based assets manager.
class EventListenerAssetsManagerEx : public EventListenerCustom {
public:
    // Null for a null manager.
    static EventListenerAssetsManagerEx* create(AssetsManagerEx* manager,
                                                const std::function<void(EventAssetsManagerEx*)>& callback);

private:
    EventListenerAssetsManagerEx() = default;
};

}  // namespace extension
}  // namespace mg
