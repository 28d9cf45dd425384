#pragma once
#include "engine/2d/nodes/Component.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace mg {
namespace ui {

// Places its owner node inside the owner's parent by rules: an edge that a
// margin pins the node to on each axis, a position and a size as fractions of
// the parent's size, and stretching between two margins. The setters of rules
// only store them and refreshLayout applies them from the parent's current
// size; the setters of geometry (position, anchor, size) move the owner at
// once and bring the margins and fractions in step with where it now is.
class LayoutComponent : public Component {
public:
    enum class HorizontalEdge { None = 0, Left, Right, Center };
    enum class VerticalEdge { None = 0, Bottom, Top, Center };

    // The name a node files its layout component under.
    static const char* const COMPONENT_NAME;

    static LayoutComponent* create();
    // The node's layout component, added first when it has none; null for no node.
    static LayoutComponent* bindLayoutComponent(Node* node);

    LayoutComponent();

    // Edges: values outside the enumerations fail an assertion and change nothing.
    void setHorizontalEdge(HorizontalEdge edge);
    HorizontalEdge getHorizontalEdge() const { return _horizontalEdge; }
    void setVerticalEdge(VerticalEdge edge);
    VerticalEdge getVerticalEdge() const { return _verticalEdge; }

    float getLeftMargin() const { return _leftMargin; }
    void setLeftMargin(float margin) { _leftMargin = margin; }
    float getRightMargin() const { return _rightMargin; }
    void setRightMargin(float margin) { _rightMargin = margin; }
    float getTopMargin() const { return _topMargin; }
    void setTopMargin(float margin) { _topMargin = margin; }
    float getBottomMargin() const { return _bottomMargin; }
    void setBottomMargin(float margin) { _bottomMargin = margin; }

    // The owner's position and anchor point (zero without an owner).
    Vec2 getPosition() const;
    void setPosition(const Vec2& position);
    Vec2 getAnchorPosition() const;
    void setAnchorPosition(const Vec2& point);

    bool isPositionPercentXEnabled() const { return _usingPositionPercentX; }
    void setPositionPercentXEnabled(bool enabled) { _usingPositionPercentX = enabled; }
    float getPositionPercentX() const { return _positionPercentX; }
    void setPositionPercentX(float percent) { _positionPercentX = percent; }
    bool isPositionPercentYEnabled() const { return _usingPositionPercentY; }
    void setPositionPercentYEnabled(bool enabled) { _usingPositionPercentY = enabled; }
    float getPositionPercentY() const { return _positionPercentY; }
    void setPositionPercentY(float percent) { _positionPercentY = percent; }

    // The owner's content size (zero without an owner).
    Size getSize() const;
    void setSize(const Size& size);
    float getSizeWidth() const { return getSize().width; }
    void setSizeWidth(float width);
    float getSizeHeight() const { return getSize().height; }
    void setSizeHeight(float height);

    bool isPercentWidthEnabled() const { return _usingPercentWidth; }
    void setPercentWidthEnabled(bool enabled) { _usingPercentWidth = enabled; }
    float getPercentWidth() const { return _percentWidth; }
    void setPercentWidth(float percent) { _percentWidth = percent; }
    bool isPercentHeightEnabled() const { return _usingPercentHeight; }
    void setPercentHeightEnabled(bool enabled) { _usingPercentHeight = enabled; }
    float getPercentHeight() const { return _percentHeight; }
    void setPercentHeight(float percent) { _percentHeight = percent; }
    // Width and height fractions together.
    bool getUsingPercentContentSize() const { return _usingPercentWidth && _usingPercentHeight; }
    void setUsingPercentContentSize(bool enabled) { _usingPercentWidth = _usingPercentHeight = enabled; }
    Vec2 getPercentContentSize() const { return Vec2(_percentWidth, _percentHeight); }
    void setPercentContentSize(const Vec2& percent);

    // Stretching sizes the owner to the parent less the two margins of the axis.
    bool isStretchWidthEnabled() const { return _usingStretchWidth; }
    void setStretchWidthEnabled(bool enabled) { _usingStretchWidth = enabled; }
    bool isStretchHeightEnabled() const { return _usingStretchHeight; }
    void setStretchHeightEnabled(bool enabled) { _usingStretchHeight = enabled; }

    // With percent only, refreshLayout applies the fractions and no margin.
    void setPercentOnlyEnabled(bool enabled) { _isPercentOnly = enabled; }
    // An inactive component leaves its owner where it is.
    void setActiveEnabled(bool enabled) { _active = enabled; }

    // Sizes and places the owner by the rules within its parent's size; does
    // nothing without an owner in a parent.
    void refreshLayout();

private:
    // The rules of one axis; edge 1 pins the low side (left, bottom), 2 the
    // high side (right, top), 3 keeps the position fraction, 0 none.
    struct Axis {
        float lowMargin;
        float highMargin;
        bool usingPositionPercent;
        float positionPercent;
        bool usingPercentSize;
        float percentSize;
        bool stretch;
        int edge;
    };
    void layoutAxis(const Axis& axis, float parent, float anchor, float& position, float& size) const;
    // Margins, and the fractions asked for, from where the owner is now in its parent.
    void syncFromOwner(bool positionFractions, bool sizeFractions);

    HorizontalEdge _horizontalEdge = HorizontalEdge::None;
    VerticalEdge _verticalEdge = VerticalEdge::None;
    float _leftMargin = 0.0f;
    float _rightMargin = 0.0f;
    float _topMargin = 0.0f;
    float _bottomMargin = 0.0f;
    bool _usingPositionPercentX = false;
    float _positionPercentX = 0.0f;
    bool _usingPositionPercentY = false;
    float _positionPercentY = 0.0f;
    bool _usingPercentWidth = false;
    float _percentWidth = 0.0f;
    bool _usingPercentHeight = false;
    float _percentHeight = 0.0f;
    bool _usingStretchWidth = false;
    bool _usingStretchHeight = false;
    bool _isPercentOnly = false;
    bool _active = true;
};

}  // namespace ui
}  // namespace mg
