#pragma once
#include <functional>

#include "engine/2d/nodes/Node.h"

namespace mg {

// An item of a menu: enabled or not, selected while pressed; activating an
// enabled item calls its callback and tells the script engine (a menu event).
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create();
    static MenuItem* create(const Callback& callback);

    virtual void activate();
    virtual void selected() { _selected = true; }
    virtual void unselected() { _selected = false; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    virtual bool isEnabled() const { return _enabled; }
    virtual bool isSelected() const { return _selected; }
    // The item's box in its parent's space.
    Rect rect() const;
    void setCallback(const Callback& callback) { _callback = callback; }
    std::string getDescription() const override;

protected:
    MenuItem();

    bool _selected = false;
    bool _enabled = true;
    Callback _callback;
};

}  // namespace mg
