#pragma once
#include "engine/2d/nodes/Component.h"
#include "engine/2d/nodes/Node.h"

namespace mgstudio {

// A component that holds the node drawn for its owner.
class ComRender : public mg::Component {
public:
    static ComRender* create();
    static ComRender* create(mg::Node* node, const char* comName);
    static mg::Ref* createInstance() { return create(); }
    ComRender() { setName("ComRender"); }
    ~ComRender() override;

    // Retains the new node and releases the old one.
    virtual void setNode(mg::Node* node);
    virtual mg::Node* getNode() { return _render; }

private:
    mg::Node* _render = nullptr;
};

}  // namespace mgstudio
