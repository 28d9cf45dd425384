#pragma once
#include "engine/2d/nodes/Node.h"

namespace mg {

// A node that shows its children through the shape of a stencil node: where
// the stencil's alpha passes the threshold, or outside it when inverted.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    Node* getStencil() const { return _stencil; }
    // Retains the new stencil and releases the old one; null clears it.
    void setStencil(Node* stencil);
    // Whether there is anything to clip: children.
    virtual bool hasContent() const { return !_children.empty(); }
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float alphaThreshold) { _alphaThreshold = alphaThreshold; }
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }

protected:
    ClippingNode() = default;
    ~ClippingNode() override;

    Node* _stencil = nullptr;  // retained
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
};

}  // namespace mg
