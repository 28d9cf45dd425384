#pragma once
#include <cstdint>

#include "engine/ui/RichElement.h"

namespace mg {
class Node;

namespace ui {

// A node of the script's own shown in a rich text, held while the element lives.
class RichElementCustomNode : public RichElement {
public:
    static RichElementCustomNode* create(int tag, const Color3B& color, uint8_t opacity, Node* customNode);
    RichElementCustomNode() { _type = Type::CUSTOM; }
    ~RichElementCustomNode() override;
    // A null node shows nothing.
    bool init(int tag, const Color3B& color, uint8_t opacity, Node* customNode);
    Node* getCustomNode() const { return _customNode; }

protected:
    Node* _customNode = nullptr;  // retained
};

}  // namespace ui
}  // namespace mg
