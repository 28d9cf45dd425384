#pragma once
#include <vector>

#include "engine/2d/nodes/Layer.h"
#include "engine/base/Vector.h"

namespace mg {

// Holds layers and shows one of them as its only child: the first one added,
// until switchTo picks another.
class LayerMultiplex : public Layer {
public:
    static LayerMultiplex* create();
    // Null layers are skipped.
    static LayerMultiplex* createWithArray(const Vector<Layer*>& layers);

    // Null is ignored.
    void addLayer(Layer* layer);
    // Shows layer n instead of the current one; an index that holds no layer
    // is refused with a log line. When the exit handlers of the current one
    // switch to another layer, that switch stands.
    void switchTo(int n);
    // As switchTo, and lets go of the current layer: its slot stays empty.
    void switchToAndReleaseMe(int n);

    int getEnabledLayer() const { return _enabledLayer; }
    ssize_t getLayerCount() const { return static_cast<ssize_t>(_layers.size()); }
    std::string getDescription() const override;

protected:
    LayerMultiplex() = default;
    ~LayerMultiplex() override;
    bool show(int n, const char* what);

    std::vector<Layer*> _layers;  // retained; an emptied slot is null
    int _enabledLayer = 0;
    unsigned int _switches = 0;  // the switches begun, to tell one made inside another
};

}  // namespace mg
