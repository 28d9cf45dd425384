/*
 * Places a container's child widgets and moves the focus among them. Children are taken in drawing
 * order: z order first, then arrival. A linear layout walks an edge down or to the right and
 * places each child against it. A relative layout places each child by a per-axis rule from a
 * table, against its own edges or against a named sibling that is placed first. Adding, removing,
 * resizing or changing the type only sets a dirty flag; the placing runs on the next visible visit
 * or on forceDoLayout. The background image is a WidgetTexture made on first use.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/2d/nodes/Sprite.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/ui/EnumRange.h"
#include "engine/ui/LinearLayoutParameter.h"
#include "engine/ui/RelativeLayoutParameter.h"
#include "engine/ui/WidgetTexture.h"

namespace mg {
namespace ui {
namespace {

// Where a child goes on one axis of an area: inside it against its low side,
// centred or against its high side, or outside it beyond the low or the high side.
enum class Place { InLow, InMid, InHigh, OutLow, OutHigh };

// The child's anchor position on the axis; the margins are the child's on its
// low side (left, bottom) and high side (right, top).
float place(Place rule, float low, float high, float anchor, float size, float marginLow, float marginHigh) {
    // Worked on an area from 0 to 100 with a child 20 wide, anchor 0.5 and both margins 5: InLow
    // gives 15, InMid 50, InHigh 85, OutLow -15, OutHigh 115. Outside placements use the margin
    // facing the area, and InMid ignores margins.
    switch (rule) {
    case Place::InLow: return low + anchor * size + marginLow;
    case Place::InMid: return (low + high) / 2.0f - (0.5f - anchor) * size;
    case Place::InHigh: return high - (1.0f - anchor) * size - marginHigh;
    case Place::OutLow: return low - (1.0f - anchor) * size - marginHigh;
    case Place::OutHigh: return high + anchor * size + marginLow;
    }
    // Reached only for a value outside Place; it falls back to the low edge.
    return low;
}

// The rule of each relative align, in the order of the enumeration: against
// the layout's edges, or beside the sibling the parameter names.
struct AlignRule {
    Place horizontal;
    Place vertical;
    // When set, the area is the named sibling's bounding box instead of the layout.
    bool besideSibling;
};
// Indexed by the align's integer value, so the rows must follow the enumeration's order. The
// static_assert below checks only the row count. NONE places like top left.
const AlignRule kAlignRules[] = {
    {Place::InLow, Place::InHigh, false},    // NONE: top left
    {Place::InLow, Place::InHigh, false},    // PARENT_TOP_LEFT
    {Place::InMid, Place::InHigh, false},    // PARENT_TOP_CENTER_HORIZONTAL
    {Place::InHigh, Place::InHigh, false},   // PARENT_TOP_RIGHT
    {Place::InLow, Place::InMid, false},     // PARENT_LEFT_CENTER_VERTICAL
    {Place::InMid, Place::InMid, false},     // CENTER_IN_PARENT
    {Place::InHigh, Place::InMid, false},    // PARENT_RIGHT_CENTER_VERTICAL
    {Place::InLow, Place::InLow, false},     // PARENT_LEFT_BOTTOM
    {Place::InMid, Place::InLow, false},     // PARENT_BOTTOM_CENTER_HORIZONTAL
    {Place::InHigh, Place::InLow, false},    // PARENT_RIGHT_BOTTOM
    {Place::InLow, Place::OutHigh, true},    // LOCATION_ABOVE_LEFTALIGN
    {Place::InMid, Place::OutHigh, true},    // LOCATION_ABOVE_CENTER
    {Place::InHigh, Place::OutHigh, true},   // LOCATION_ABOVE_RIGHTALIGN
    {Place::OutLow, Place::InHigh, true},    // LOCATION_LEFT_OF_TOPALIGN
    {Place::OutLow, Place::InMid, true},     // LOCATION_LEFT_OF_CENTER
    {Place::OutLow, Place::InLow, true},     // LOCATION_LEFT_OF_BOTTOMALIGN
    {Place::OutHigh, Place::InHigh, true},   // LOCATION_RIGHT_OF_TOPALIGN
    {Place::OutHigh, Place::InMid, true},    // LOCATION_RIGHT_OF_CENTER
    {Place::OutHigh, Place::InLow, true},    // LOCATION_RIGHT_OF_BOTTOMALIGN
    {Place::InLow, Place::OutLow, true},     // LOCATION_BELOW_LEFTALIGN
    {Place::InMid, Place::OutLow, true},     // LOCATION_BELOW_CENTER
    {Place::InHigh, Place::OutLow, true},    // LOCATION_BELOW_RIGHTALIGN
};
using Align = RelativeLayoutParameter::RelativeAlign;
static_assert(sizeof kAlignRules / sizeof kAlignRules[0] == static_cast<size_t>(Align::LOCATION_BELOW_RIGHTALIGN) + 1,
              "one rule per relative align");

// Places a child in an area by the rule of each axis.
void placeIn(Widget* child, const Rect& area, Place horizontal, Place vertical, const Margin& margin) {
    // The offsets use anchor times this box size, so the position lands the box's edge where the
    // rule says.
    const Size size = child->getBoundingBox().size;
    const Vec2& anchor = child->getAnchorPoint();
    child->setPosition(place(horizontal, area.getMinX(), area.getMaxX(), anchor.x, size.width, margin.left, margin.right),
                       place(vertical, area.getMinY(), area.getMaxY(), anchor.y, size.height, margin.bottom, margin.top));
}

// The child widgets in drawing order.
std::vector<Widget*> childWidgets(const Vector<Node*>& children) {
    std::vector<Widget*> widgets;
    for (Node* child : children)
        if (auto* widget = dynamic_cast<Widget*>(child)) widgets.push_back(widget);
    // The stable sort keeps list order when both keys are equal.
    std::stable_sort(widgets.begin(), widgets.end(), [](const Widget* a, const Widget* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    return widgets;
}

LinearLayoutParameter* linearParameter(const Widget* child) {
    // Callers treat a null result as no linear parameter.
    return static_cast<LinearLayoutParameter*>(child->getLayoutParameter(LayoutParameter::Type::LINEAR));
}

RelativeLayoutParameter* relativeParameter(const Widget* child) {
    return static_cast<RelativeLayoutParameter*>(child->getLayoutParameter(LayoutParameter::Type::RELATIVE));
}

// One after another, top down (vertical) or left to right, each placed across
// the layout by its gravity.
void layoutLinear(const std::vector<Widget*>& children, const Size& size, bool vertical) {
    using Gravity = LinearLayoutParameter::LinearGravity;
    // Vertical layouts start at the top and move down; horizontal ones start at the left and move
    // right.
    float edge = vertical ? size.height : 0.0f;  // where the next child starts
    for (Widget* child : children) {
        const LinearLayoutParameter* parameter = linearParameter(child);
        // A child without a linear parameter is not moved and leaves the edge where it was.
        if (!parameter) continue;
        const Gravity gravity = parameter->getGravity();
        const Margin& margin = parameter->getMargin();
        if (vertical) {
            // Any gravity other than RIGHT or CENTER_HORIZONTAL, the default included, goes to the
            // left.
            const Place across = gravity == Gravity::RIGHT               ? Place::InHigh
                                 : gravity == Gravity::CENTER_HORIZONTAL ? Place::InMid
                                                                         : Place::InLow;
            // The area ends at the current edge, so InHigh puts the child's top one top margin
            // below it. With height 200, a child 40 tall, anchor 0 and top margin 10, y is 150,
            // and the next edge is 150 minus the bottom margin.
            placeIn(child, Rect(0.0f, 0.0f, size.width, edge), across, Place::InHigh, margin);
            edge = child->getBottomBoundary() - margin.bottom;
        } else {
            // Any gravity other than BOTTOM or CENTER_VERTICAL goes to the top.
            const Place across = gravity == Gravity::BOTTOM            ? Place::InLow
                                 : gravity == Gravity::CENTER_VERTICAL ? Place::InMid
                                                                       : Place::InHigh;
            // The area starts at the edge, so InLow puts the child's left side one left margin
            // past it.
            placeIn(child, Rect(edge, 0.0f, size.width - edge, size.height), Place::InLow, across, margin);
            // Each gap is this child's right margin plus the next child's left margin.
            edge = child->getRightBoundary() + margin.right;
        }
    }
}

// A child beside a sibling is placed after that sibling; a child whose
// sibling is missing, or that takes part in a loop of siblings, stays where it is.
void layoutRelative(const std::vector<Widget*>& children, const Size& size) {
    // placed holds the finished children; placing holds the chain of siblings being placed now.
    std::unordered_set<Widget*> placed, placing;
    std::function<void(Widget*)> placeChild = [&](Widget* child) {
        // Returns at once for a finished child, or for one already on the current chain. If A is
        // beside B and B is beside A, placing A reaches B, and B finds A still in progress and
        // stays put. A is then placed beside B where B is.
        if (placed.count(child) || !placing.insert(child).second) return;
        const RelativeLayoutParameter* parameter = relativeParameter(child);
        const Align align = parameter ? parameter->getAlign() : Align::NONE;
        // A parameter whose align lies outside the enumeration, such as one cast in from a number,
        // leaves the child in place instead of reading past the table.
        if (parameter && inRange(align, Align::NONE, Align::LOCATION_BELOW_RIGHTALIGN)) {
            const AlignRule& rule = kAlignRules[static_cast<int>(align)];
            Rect area(0.0f, 0.0f, size.width, size.height);
            Widget* sibling = nullptr;
            if (rule.besideSibling) {
                const std::string& name = parameter->getRelativeToWidgetName();
                for (Widget* other : children) {
                    const RelativeLayoutParameter* p = relativeParameter(other);
                    // The sibling is found by its own relative name, and an empty name matches
                    // nothing. If several siblings share the name, the last in drawing order wins.
                    if (other != child && p && !name.empty() && p->getRelativeName() == name) sibling = other;
                }
                if (sibling) {
                    // Places the sibling first, so the area is its final box.
                    placeChild(sibling);
                    area = sibling->getBoundingBox();
                }
            }
            // A beside-sibling rule with no sibling, or with one that could not be placed, leaves
            // the child where it is.
            if (!rule.besideSibling || (sibling && placed.count(sibling)))
                placeIn(child, area, rule.horizontal, rule.vertical, parameter->getMargin());
        }
        // The child is marked finished even when it did not move, so it is never tried again.
        placing.erase(child);
        placed.insert(child);
    };
    for (Widget* child : children) placeChild(child);
}

// Only widgets that allow focus and are enabled and visible can take it.
bool takesFocus(const Widget* widget) { return widget->isFocusEnabled() && widget->isEnabled() && widget->isVisible(); }

// The widget that gets the focus when it reaches widget: a layout that passes
// the focus on hands it to its first child that takes it.
Widget* focusEntry(Widget* widget) {
    auto* layout = dynamic_cast<Layout*>(widget);
    if (!layout || !layout->isPassFocusToChild()) return widget;
    for (Widget* child : childWidgets(layout->getChildren()))
        if (takesFocus(child)) return focusEntry(child);
    return widget;
}

}  // namespace

Layout* Layout::create() { return static_cast<Layout*>((new Layout())->autorelease()); }

Ref* Layout::createInstance() { return create(); }

Layout::Layout() {
    // Layouts keep their set size and are anchored at their bottom-left corner.
    _ignoreSize = false;
    setAnchorPoint(Vec2::ZERO);
}

Layout::~Layout() = default;

// ---------------------------------------------------------------- children

// The child's enter and exit handlers may let the layout go: it is held
// while it adds and removes children.
void Layout::addChild(Node* child) {
    RefHold hold(this);
    Widget::addChild(child);
    // childAdded runs after the base add, so it can check whether the child really landed here.
    childAdded(child);
}

void Layout::addChild(Node* child, int localZOrder) {
    RefHold hold(this);
    Widget::addChild(child, localZOrder);
    childAdded(child);
}

void Layout::addChild(Node* child, int localZOrder, int tag) {
    RefHold hold(this);
    Widget::addChild(child, localZOrder, tag);
    childAdded(child);
}

void Layout::addChild(Node* child, int localZOrder, const std::string& name) {
    RefHold hold(this);
    Widget::addChild(child, localZOrder, name);
    childAdded(child);
}

void Layout::childAdded(Node* child) {
    // A null child, or one the base add did not attach here, changes nothing.
    if (!child || child->getParent() != this) return;
    if (auto* widget = dynamic_cast<Widget*>(child)) supplyLayoutParameter(widget);
    _doLayoutDirty = true;
}

void Layout::removeChild(Node* child, bool cleanup) {
    RefHold hold(this);
    Widget::removeChild(child, cleanup);
    _doLayoutDirty = true;
}

void Layout::removeAllChildrenWithCleanup(bool cleanup) {
    RefHold hold(this);
    Widget::removeAllChildrenWithCleanup(cleanup);
    _doLayoutDirty = true;
}

void Layout::supplyLayoutParameter(Widget* child) {
    // Absolute layouts give no parameter, and a child that already has one of the right kind keeps
    // it.
    if (_layoutType == Type::VERTICAL || _layoutType == Type::HORIZONTAL) {
        if (!linearParameter(child)) child->setLayoutParameter(LinearLayoutParameter::create());
    } else if (_layoutType == Type::RELATIVE) {
        if (!relativeParameter(child)) child->setLayoutParameter(RelativeLayoutParameter::create());
    }
}

// ---------------------------------------------------------------- layout

void Layout::setLayoutType(Type type) {
    MG_ASSERT_RETURN(inRange(type, Type::ABSOLUTE, Type::RELATIVE), "Invalid layout type.");
    _layoutType = type;
    // Every child widget gets a parameter of the new kind before the next layout.
    for (Widget* child : childWidgets(_children)) supplyLayoutParameter(child);
    _doLayoutDirty = true;
}

void Layout::forceDoLayout() {
    // The flag is set first, because doLayout returns at once on a clean layout.
    _doLayoutDirty = true;
    doLayout();
}

void Layout::doLayout() {
    if (!_doLayoutDirty) return;
    // The flag is cleared before placing, so a request made while placing leaves it set for the
    // next visit.
    _doLayoutDirty = false;
    const std::vector<Widget*> children = childWidgets(_children);
    const Size size = getLayoutSize();
    // Absolute layouts have no branch, so their children stay where they were put.
    if (_layoutType == Type::VERTICAL || _layoutType == Type::HORIZONTAL)
        layoutLinear(children, size, _layoutType == Type::VERTICAL);
    else if (_layoutType == Type::RELATIVE)
        layoutRelative(children, size);
}

void Layout::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // An invisible layout skips placing too, so changes wait until it is shown.
    if (!_visible) return;
    doLayout();
    Widget::visit(renderer, parentTransform, parentFlags);
}

void Layout::onSizeChanged() {
    Widget::onSizeChanged();
    // Refits the background to the new size and has the children placed again on the next visit.
    if (_backGroundImage) _backGroundImage->fit(_contentSize, 1.0f);
    _doLayoutDirty = true;
}

void Layout::setClippingType(ClippingType type) {
    MG_ASSERT_RETURN(inRange(type, ClippingType::STENCIL, ClippingType::SCISSOR), "Invalid clipping type.");
    _clippingType = type;
}

// ---------------------------------------------------------------- background

void Layout::setBackGroundColorType(BackGroundColorType type) {
    MG_ASSERT_RETURN(inRange(type, BackGroundColorType::NONE, BackGroundColorType::GRADIENT),
                     "Invalid background color type.");
    _colorType = type;
}

void Layout::setBackGroundColor(const Color3B& startColor, const Color3B& endColor) {
    _startColor = startColor;
    _endColor = endColor;
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) {
    // Made on first use and kept; later calls reload the same texture.
    if (!_backGroundImage) _backGroundImage = std::make_unique<WidgetTexture>(this, -1);
    _backGroundImage->load(name, type);
    _backGroundImage->fit(_contentSize, 1.0f);
}

void Layout::removeBackGroundImage() {
    // Keeps the WidgetTexture, so the getters below still read from it.
    if (_backGroundImage) _backGroundImage->load("", TextureResType::LOCAL);
}

void Layout::setBackGroundImageCapInsets(const Rect& capInsets) {
    // Makes an image with no file, so cap insets can be set before a picture is chosen. The colour
    // and opacity setters below do the same.
    if (!_backGroundImage) setBackGroundImage("");
    _backGroundImage->setCapInsets(capInsets);
}

const Rect& Layout::getBackGroundImageCapInsets() const {
    // A static empty rectangle, so the reference stays valid when there is no image.
    static const Rect none;
    return _backGroundImage ? _backGroundImage->getCapInsets() : none;
}

void Layout::setBackGroundImageColor(const Color3B& color) {
    if (!_backGroundImage) setBackGroundImage("");
    _backGroundImage->getRenderer()->setColor(color);
}

const Color3B& Layout::getBackGroundImageColor() const {
    // White without an image, as getBackGroundImageOpacity gives 255.
    return _backGroundImage ? _backGroundImage->getRenderer()->getColor() : Color3B::WHITE;
}

void Layout::setBackGroundImageOpacity(uint8_t opacity) {
    if (!_backGroundImage) setBackGroundImage("");
    _backGroundImage->getRenderer()->setOpacity(opacity);
}

uint8_t Layout::getBackGroundImageOpacity() const {
    return _backGroundImage ? _backGroundImage->getRenderer()->getOpacity() : 255;
}

Size Layout::getBackGroundImageTextureSize() const {
    return _backGroundImage ? _backGroundImage->getSize() : Size::ZERO;
}

// ---------------------------------------------------------------- focus

Widget* Layout::nextFocusAfter(FocusDirection direction, Widget* child) {
    // Down and right mean the next child in drawing order, matching the top-down and left-to-right
    // placing.
    const bool forward = direction == FocusDirection::DOWN || direction == FocusDirection::RIGHT;
    // Only moves along the layout's own axis stay inside it. Other moves, and every move in
    // absolute or relative layouts, go to the base widget.
    const bool along = (_layoutType == Type::VERTICAL &&
                        (direction == FocusDirection::UP || direction == FocusDirection::DOWN)) ||
                       (_layoutType == Type::HORIZONTAL &&
                        (direction == FocusDirection::LEFT || direction == FocusDirection::RIGHT));
    if (along) {
        std::vector<Widget*> line;
        for (Widget* widget : childWidgets(_children))
            if (widget == child || takesFocus(widget)) line.push_back(widget);
        const auto at = std::find(line.begin(), line.end(), child);
        if (at != line.end()) {
            const long count = static_cast<long>(line.size());
            long next = (at - line.begin()) + (forward ? 1 : -1);
            // With three children, -1 wraps to 2 and 3 wraps to 0.
            if (_loopFocus) next = (next + count) % count;
            // A single child wrapping back onto itself is refused. Without loop focus, stepping
            // past either end falls through to the base widget.
            if (next >= 0 && next < count && line[next] != child) return focusEntry(line[next]);
        }
    }
    return Widget::nextFocusAfter(direction, child);
}

// ---------------------------------------------------------------- cloning

Widget* Layout::createCloneInstance() { return create(); }

void Layout::copySpecialProperties(Widget* model) {
    auto* layout = dynamic_cast<Layout*>(model);
    if (!layout) return;
    // Uses setLayoutType rather than assignment, so the clone's children get parameters of the
    // right kind and the clone is marked dirty.
    setLayoutType(layout->_layoutType);
    _clippingEnabled = layout->_clippingEnabled;
    _clippingType = layout->_clippingType;
    _colorType = layout->_colorType;
    _color = layout->_color;
    _startColor = layout->_startColor;
    _endColor = layout->_endColor;
    _colorOpacity = layout->_colorOpacity;
    _colorVector = layout->_colorVector;
    _imageScale9Enabled = layout->_imageScale9Enabled;
    if (layout->_backGroundImage) {
        // Rebuilds the image from the model's name and type first. Then the insets, colour and
        // opacity follow, so their setters find an image already there.
        setBackGroundImage(layout->_backGroundImage->getName(), layout->_backGroundImage->getType());
        setBackGroundImageCapInsets(layout->getBackGroundImageCapInsets());
        setBackGroundImageColor(layout->getBackGroundImageColor());
        setBackGroundImageOpacity(layout->getBackGroundImageOpacity());
    }
    _loopFocus = layout->_loopFocus;
    _passFocusToChild = layout->_passFocusToChild;
}

}  // namespace ui
}  // namespace mg
