#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Rect.h"
#include "simulator/player/PlayerServiceProtocol.h"

namespace player {

// Native text fields laid over the game window: one single-line, one
// multi-line. Rectangles are in the window's client area, in pixels.
class PlayerEditBoxServiceProtocol : public PlayerServiceProtocol {
public:
    virtual void showSingleLineEdit(const mg::Rect& rect) = 0;
    virtual void showMultiLineEdit(const mg::Rect& rect) = 0;
    // Slots without a caller; kept for the order of the interface.
    virtual void reserved1() = 0;
    virtual void reserved2(int32_t value) = 0;
    // The font of both fields: a face name and a size in points.
    virtual void setFont(const std::string& name, int size) = 0;
    virtual void reserved3(int32_t value) = 0;
    virtual void reserved4(int32_t value) = 0;
};

}  // namespace player
