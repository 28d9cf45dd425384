/*
 * Keeps a retained list of layers and shows one at a time as its child. show does each switch: it
 * removes the current child with cleanup, then adds the new one, unless an exit handler switched
 * again in the meantime, which the _switches counter detects. switchToAndReleaseMe also empties
 * and releases the old slot, and the destructor releases whatever slots remain.
 */
#include "engine/2d/nodes/LayerMultiplex.h"

#include <cstdio>

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/RefHold.h"

namespace mg {

LayerMultiplex* LayerMultiplex::create() {
    return initAutoreleased(new LayerMultiplex(), [](LayerMultiplex* layer) { return layer->init(); });
}

LayerMultiplex* LayerMultiplex::createWithArray(const Vector<Layer*>& layers) {
    LayerMultiplex* multiplex = create();
    // addLayer skips null, so only the non-null layers are kept.
    for (Layer* layer : layers) multiplex->addLayer(layer);
    return multiplex;
}

LayerMultiplex::~LayerMultiplex() {
    // Slots emptied by switchToAndReleaseMe are null and are skipped.
    for (Layer* layer : _layers)
        if (layer) layer->release();
}

void LayerMultiplex::addLayer(Layer* layer) {
    if (!layer) return;
    layer->retain();
    _layers.push_back(layer);
    // Only the first layer added becomes a child; _enabledLayer is already 0, which is that
    // layer's index.
    if (_layers.size() == 1) addChild(layer);
}

bool LayerMultiplex::show(int n, const char* what) {
    if (n < 0 || n >= static_cast<int>(_layers.size()) || !_layers[n]) {
        log("LayerMultiplex::%s: no layer at index %d", what, n);
        return false;
    }
    // number marks this switch. A switch made by an exit handler increments _switches again, so
    // the two no longer match once removeChild returns.
    const unsigned int number = ++_switches;
    // With no layers, or an emptied slot, there is nothing to remove.
    if (Layer* current = _enabledLayer < static_cast<int>(_layers.size()) ? _layers[_enabledLayer] : nullptr)
        removeChild(current, true);
    // For example, switchTo(1) from layer 0 takes number 1. If layer 0's exit handler calls
    // switchTo(2), that call takes number 2, shows layer 2 and sets _enabledLayer to 2, and the
    // outer call then returns here without adding layer 1.
    if (number != _switches) return true;  // the exit handlers switched: their switch stands
    _enabledLayer = n;
    // A layer that already has a parent elsewhere is not added, though it becomes the enabled one.
    if (Layer* layer = _layers[n]; layer && !layer->getParent()) addChild(layer);
    return true;
}

void LayerMultiplex::switchTo(int n) {
    RefHold hold(this);  // the current layer's exit handlers may drop its last owner
    show(n, "switchTo");
}

void LayerMultiplex::switchToAndReleaseMe(int n) {
    RefHold hold(this);
    const int current = _enabledLayer;
    Layer* old = current < static_cast<int>(_layers.size()) ? _layers[current] : nullptr;
    // Nothing is released when show refused, when n is the current index, or when the current slot
    // was already empty.
    if (!show(n, "switchToAndReleaseMe") || current == n || !old) return;
    if (_layers[current] != old) return;  // the old layer's exit handlers let it go already
    // The slot is nulled before the release, so neither the destructor nor show ever reaches a
    // released pointer.
    _layers[current] = nullptr;
    old->release();
}

std::string LayerMultiplex::getDescription() const {
    char text[64];
    std::snprintf(text, sizeof text, "<LayerMultiplex | Tag = %d, Layers = %zu>", _tag, _layers.size());
    return text;
}

}  // namespace mg
