#pragma once
#include "engine/deprecated/__Dictionary.h"

namespace mg {
class EventDispatcher;
class EventListener;
class Layer;

// A layer's input settings, kept as its user object: the switches, the touch
// mode, swallowing and priority under their keys, and the listeners made for
// the layer. The listeners leave their dispatcher when the settings go (with
// the layer, or when a script replaces the user object), so that none of
// them, fixed-priority listeners included, outlives the layer it reports.
class LayerInputSettings : public __Dictionary {
public:
    // The layer's settings; null when it has none and create is false. A user
    // object of another kind is replaced when create is true.
    static LayerInputSettings* of(Layer* layer, bool create);

    bool flag(const char* key) const;
    int number(const char* key) const;
    void setFlag(const char* key, bool value);
    void setNumber(const char* key, int value);
    EventListener* listener(const char* key) const;
    // Files the listener under key and adds it to the layer's dispatcher,
    // with the fixed priority or, for 0, the layer's scene-graph priority.
    void addListener(const char* key, EventListener* listener, int fixedPriority = 0);
    // Takes the listener under key out of the dispatcher; forget also drops it.
    void removeListener(const char* key, bool forget);

protected:
    explicit LayerInputSettings(Layer* layer) : _layer(layer) {}
    ~LayerInputSettings() override;

    Layer* _layer;                           // the layer that owns these settings
    EventDispatcher* _dispatcher = nullptr;  // retained once a listener is added
};

}  // namespace mg
