#pragma once
#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace mg {
namespace ui {

// One piece of a rich text: its tag, colour and opacity, and what it shows.
class RichElement : public Ref {
public:
    enum class Type { TEXT = 0, IMAGE, CUSTOM };

    RichElement() = default;
    bool init(int tag, const Color3B& color, uint8_t opacity);
    Type getType() const { return _type; }
    int getTag() const { return _tag; }
    const Color3B& getColor() const { return _color; }
    uint8_t getOpacity() const { return _opacity; }

protected:
    Type _type = Type::TEXT;
    int _tag = 0;
    Color3B _color = Color3B::WHITE;
    uint8_t _opacity = 255;
};

}  // namespace ui
}  // namespace mg
