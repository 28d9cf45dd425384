/*
 * Keeps a node placed inside its parent by stored rules. The geometry setters write the owner's
 * position, anchor or size, then call syncFromOwner. It recomputes the four margins from the
 * owner's current box and, when asked, the position or size fractions. refreshLayout reads the
 * parent's size and packs each axis's rules into an Axis for layoutAxis. It then writes size and
 * position back to the owner and syncs the margins again. bindLayoutComponent reuses a component
 * filed under COMPONENT_NAME before it adds a new one.
 */
#include "engine/ui/LayoutComponent.h"

#include <algorithm>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Macros.h"
#include "engine/ui/Helper.h"
#include "engine/ui/EnumRange.h"

namespace mg {
namespace ui {

const char* const LayoutComponent::COMPONENT_NAME = "__ui_layout";

LayoutComponent::LayoutComponent() { setName(COMPONENT_NAME); }

LayoutComponent* LayoutComponent::create() {
    return static_cast<LayoutComponent*>((new LayoutComponent())->autorelease());
}

LayoutComponent* LayoutComponent::bindLayoutComponent(Node* node) {
    if (!node) return nullptr;
    // A component filed under this name but of another type is not returned; a new one is made
    // instead, and the result is null if addComponent refuses it.
    if (auto* found = dynamic_cast<LayoutComponent*>(node->getComponent(COMPONENT_NAME))) return found;
    auto* component = create();
    return node->addComponent(component) ? component : nullptr;
}

void LayoutComponent::setHorizontalEdge(HorizontalEdge edge) {
    // The check relies on the declared order of the enumeration, from None to Center.
    MG_ASSERT_RETURN(inRange(edge, HorizontalEdge::None, HorizontalEdge::Center), "Invalid horizontal edge.");
    _horizontalEdge = edge;
}

void LayoutComponent::setVerticalEdge(VerticalEdge edge) {
    MG_ASSERT_RETURN(inRange(edge, VerticalEdge::None, VerticalEdge::Center), "Invalid vertical edge.");
    _verticalEdge = edge;
}

Vec2 LayoutComponent::getPosition() const { return _owner ? _owner->getPosition() : Vec2::ZERO; }

void LayoutComponent::setPosition(const Vec2& position) {
    if (!_owner) return;
    _owner->setPosition(position);
    // A move changes the margins and the position fractions but leaves the size fractions as they
    // were.
    syncFromOwner(true, false);
}

Vec2 LayoutComponent::getAnchorPosition() const { return _owner ? _owner->getAnchorPoint() : Vec2::ZERO; }

void LayoutComponent::setAnchorPosition(const Vec2& point) {
    if (!_owner) return;
    _owner->setAnchorPoint(point);
    syncFromOwner(true, false);
}

Size LayoutComponent::getSize() const { return _owner ? _owner->getContentSize() : Size::ZERO; }

void LayoutComponent::setSize(const Size& size) {
    if (!_owner) return;
    _owner->setContentSize(size);
    // A resize changes the margins and the size fractions only.
    syncFromOwner(false, true);
}

void LayoutComponent::setSizeWidth(float width) { setSize(Size(width, getSize().height)); }

void LayoutComponent::setSizeHeight(float height) { setSize(Size(getSize().width, height)); }

// Only stores the fractions; refreshLayout applies them only once setUsingPercentContentSize or
// the per-axis flags enable them.
void LayoutComponent::setPercentContentSize(const Vec2& percent) {
    _percentWidth = percent.x;
    _percentHeight = percent.y;
}

void LayoutComponent::layoutAxis(const Axis& axis, float parent, float anchor, float& position, float& size) const {
    if (axis.stretch && !_isPercentOnly) {
        size = std::max(0.0f, parent - axis.lowMargin - axis.highMargin);
        position = axis.lowMargin + anchor * size;
        return;
    }
    // The size is set before the position, so a pinned edge is measured with the new size.
    if (axis.usingPercentSize) size = parent * axis.percentSize;
    // A centered axis uses its position fraction even with the flag off, unless percent only is
    // on. When this is false on an unpinned axis, the position stays where the owner already is.
    const bool byFraction = axis.usingPositionPercent || (axis.edge == 3 && !_isPercentOnly);
    if (_isPercentOnly || axis.edge == 0 || axis.edge == 3) {
        if (byFraction) position = parent * axis.positionPercent;
    } else if (axis.edge == 1) {
        // Low side pinned: margin 10, anchor 0.5 and size 40 give position 30.
        position = axis.lowMargin + anchor * size;
    } else {
        // High side pinned: parent 100, margin 10, anchor 0.5 and size 40 give position 100 - 10 -
        // 20 = 70.
        position = parent - axis.highMargin - (1.0f - anchor) * size;
    }
}

void LayoutComponent::refreshLayout() {
    // Also skipped while Helper reports the layout system inactive.
    if (!_active || !_owner || !_owner->getParent() || !Helper::isLayoutSystemActive()) return;
    const Size parent = _owner->getParent()->getContentSize();
    const Vec2& anchor = _owner->getAnchorPoint();
    Vec2 position = _owner->getPosition();
    Size size = _owner->getContentSize();
    // Horizontally, left is the low margin and right the high one.
    layoutAxis({_leftMargin, _rightMargin, _usingPositionPercentX, _positionPercentX, _usingPercentWidth,
                _percentWidth, _usingStretchWidth, static_cast<int>(_horizontalEdge)},
               parent.width, anchor.x, position.x, size.width);
    // Vertically, bottom is the low margin and top the high one.
    layoutAxis({_bottomMargin, _topMargin, _usingPositionPercentY, _positionPercentY, _usingPercentHeight,
                _percentHeight, _usingStretchHeight, static_cast<int>(_verticalEdge)},
               parent.height, anchor.y, position.y, size.height);
    _owner->setContentSize(size);
    _owner->setPosition(position);
    // Margins are derived again to match the box just set; the fractions stay as the rules had
    // them.
    syncFromOwner(false, false);
}

void LayoutComponent::syncFromOwner(bool positionFractions, bool sizeFractions) {
    if (!_owner || !_owner->getParent()) return;
    const Size parent = _owner->getParent()->getContentSize();
    const Vec2& anchor = _owner->getAnchorPoint();
    const Vec2& position = _owner->getPosition();
    const Size& size = _owner->getContentSize();
    // The margins are measured from the box's edges, not from the anchor: parent width 200,
    // position 50, anchor 0.5 and width 40 give left 30 and right 130.
    _leftMargin = position.x - anchor.x * size.width;
    _rightMargin = parent.width - _leftMargin - size.width;
    _bottomMargin = position.y - anchor.y * size.height;
    _topMargin = parent.height - _bottomMargin - size.height;
    // A parent size of zero or less leaves the fraction unchanged rather than dividing by it.
    auto fraction = [](float part, float whole, float& out) {
        if (whole > 0.0f) out = part / whole;
    };
    if (positionFractions) {
        // Position fractions are of the anchor's position, the same quantity layoutAxis rebuilds
        // as parent times the fraction.
        fraction(position.x, parent.width, _positionPercentX);
        fraction(position.y, parent.height, _positionPercentY);
    }
    if (sizeFractions) {
        fraction(size.width, parent.width, _percentWidth);
        fraction(size.height, parent.height, _percentHeight);
    }
}

}  // namespace ui
}  // namespace mg
