#pragma once

namespace mg {
namespace ui {

// Space kept around a widget by the layout that places it.
struct Margin {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    constexpr Margin() = default;
    constexpr Margin(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    bool operator==(const Margin& m) const { return left == m.left && top == m.top && right == m.right && bottom == m.bottom; }
    bool operator!=(const Margin& m) const { return !(*this == m); }
};

}  // namespace ui
}  // namespace mg
