#pragma once
#include <functional>
#include <string>

#include "engine/runtime/EventListener.h"

namespace mg {
namespace ui {
class Widget;
}

class EventListenerFocus : public EventListener {
public:
    using FocusCallback = std::function<void(ui::Widget*, ui::Widget*)>;
    static const std::string LISTENER_ID;

    static EventListenerFocus* create();

    bool checkAvailable() override { return onFocusChanged != nullptr; }
    EventListenerFocus* clone() override;

    // The widget that lost the focus and the one that got it.
    FocusCallback onFocusChanged;

protected:
    EventListenerFocus() = default;
    bool init();
};

}  // namespace mg
