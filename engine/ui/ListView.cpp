/*
 * Keeps _items, the widgets that sit directly in the inner container, in line order. Adding and
 * removing children update _items and set _refreshViewDirty. dropLostItems, run before most reads
 * of the items, forgets items whose parent changed by other routes. refreshView sizes the inner
 * container to the line's length and positions each item; visit runs it while the list is visible
 * and dirty. Touch interception finds the item under a touch and reports the start and end of its
 * selection to the callback.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/ui/EnumRange.h"

namespace mg {
namespace ui {

ListView* ListView::create() { return static_cast<ListView*>((new ListView())->autorelease()); }

Ref* ListView::createInstance() { return create(); }

ListView::ListView() = default;

ListView::~ListView() { MG_SAFE_RELEASE(_model); }

// ---------------------------------------------------------------- items

// The child's enter and exit handlers may let the list go: it is held while
// it adds and removes items.
void ListView::addChild(Node* child, int localZOrder, int tag) {
    RefHold hold(this);
    ScrollView::addChild(child, localZOrder, tag);
    // Only widgets that end up directly in the inner container count, which covers enter handlers
    // that moved the child; the contains check keeps an item from being listed twice.
    if (auto* item = dynamic_cast<Widget*>(child); item && item->getParent() == _inner && !_items.contains(item)) {
        _items.pushBack(item);
        _refreshViewDirty = true;
    }
}

void ListView::addChild(Node* child, int localZOrder, const std::string& name) {
    RefHold hold(this);
    ScrollView::addChild(child, localZOrder, name);
    if (auto* item = dynamic_cast<Widget*>(child); item && item->getParent() == _inner && !_items.contains(item)) {
        _items.pushBack(item);
        _refreshViewDirty = true;
    }
}

void ListView::removeChild(Node* child, bool cleanup) {
    // The child is held so it stays valid for the erase after the base removal may release it.
    RefHold hold(this), holdChild(child);
    ScrollView::removeChild(child, cleanup);
    if (auto* item = dynamic_cast<Widget*>(child)) _items.eraseObject(item);
    _refreshViewDirty = true;
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    RefHold hold(this);
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    dropLostItems();  // items the children's exit handlers added meanwhile stay
    // All items are gone, so no index stays selected.
    _curSelectedIndex = -1;
    _refreshViewDirty = true;
}

void ListView::dropLostItems() {
    // Walks from back to front so that erasing does not skip the next entry.
    for (ssize_t i = _items.size() - 1; i >= 0; --i)
        if (_items.at(i)->getParent() != _inner) {
            // Kept to the frame's end: it may be the list's last owner, and the caller goes on.
            holdToFrameEnd(_items.at(i));
            _items.erase(i);
            _refreshViewDirty = true;
        }
}

void ListView::setItemModel(Widget* model) {
    if (!model || liesAbove(model)) return;
    replaceRetained(_model, model);
}

void ListView::pushBackDefaultItem() {
    // The clone goes through pushBackCustomItem, so the same checks and lost-item pass apply.
    if (_model) pushBackCustomItem(_model->clone());
}

void ListView::insertDefaultItem(ssize_t index) {
    dropLostItems();
    // An index equal to the item count appends.
    if (_model && index >= 0 && index <= _items.size()) insertItem(_model->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item) {
    dropLostItems();
    insertItem(item, _items.size());
}

void ListView::insertCustomItem(Widget* item, ssize_t index) {
    dropLostItems();
    insertItem(item, index);
}

void ListView::insertItem(Widget* item, ssize_t index) {
    if (!item || item->getParent() || liesAbove(item) || index < 0 || index > _items.size()) return;
    RefHold hold(this), holdItem(item);
    // Calls the base directly so ListView::addChild does not append it, and the item can be placed
    // at index below.
    ScrollView::addChild(item, item->getLocalZOrder(), item->getName());
    // The item's enter handlers may have changed the items.
    if (item->getParent() != _inner || _items.contains(item)) return;
    // Clamped because handlers may have shrunk the items: index 5 with only 3 items left inserts
    // at 3.
    _items.insert(std::min(index, _items.size()), item);
    _refreshViewDirty = true;
}

void ListView::removeItem(ssize_t index) {
    dropLostItems();
    // removeChild also erases the item from _items and marks the view dirty.
    if (index >= 0 && index < _items.size()) removeChild(_items.at(index));
}

// With no items the index is -1, which removes nothing.
void ListView::removeLastItem() { removeItem(getItems().size() - 1); }

// Goes through removeAllChildrenWithCleanup, so the selection is reset as well.
void ListView::removeAllItems() { removeAllChildrenWithCleanup(true); }

Widget* ListView::getItem(ssize_t index) {
    dropLostItems();
    return index >= 0 && index < _items.size() ? _items.at(index) : nullptr;
}

Vector<Widget*>& ListView::getItems() {
    dropLostItems();
    return _items;
}

ssize_t ListView::getIndex(Widget* item) {
    dropLostItems();
    return item ? _items.getIndex(item) : -1;
}

// ---------------------------------------------------------------- layout

void ListView::setGravity(Gravity gravity) {
    // The check relies on the declared order from LEFT to CENTER_VERTICAL.
    MG_ASSERT_RETURN(inRange(gravity, Gravity::LEFT, Gravity::CENTER_VERTICAL), "Invalid list gravity.");
    _gravity = gravity;
    _refreshViewDirty = true;
}

void ListView::setItemsMargin(float margin) {
    _itemsMargin = margin;
    _refreshViewDirty = true;
}

void ListView::setDirection(Direction direction) {
    MG_ASSERT_RETURN(direction == Direction::VERTICAL || direction == Direction::HORIZONTAL,
                     "A list view is vertical or horizontal.");
    ScrollView::setDirection(direction);
    _refreshViewDirty = true;
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    _refreshViewDirty = true;
}

void ListView::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // Layout is lazy: a change only marks the list dirty, and the next visit of a visible list
    // lays it out once.
    if (_visible && _refreshViewDirty) refreshView();
    ScrollView::visit(renderer, parentTransform, parentFlags);
}

void ListView::refreshView() {
    dropLostItems();
    _refreshViewDirty = false;
    const bool vertical = _direction != Direction::HORIZONTAL;
    // A non-finite margin counts as zero so the line's length stays finite.
    const float margin = std::isfinite(_itemsMargin) ? _itemsMargin : 0.0f;
    float length = 0.0f;  // of the line, along the direction
    for (Widget* item : _items) {
        const Size size = item->getBoundingBox().size;
        // The margin goes between items only: three items 30 high with margin 5 make a line of
        // 100.
        length += (vertical ? size.height : size.width) + (item == _items.front() ? 0.0f : margin);
    }
    // Across the direction, the container keeps the list's own size.
    setInnerContainerSize(vertical ? Size(_contentSize.width, length) : Size(length, _contentSize.height));
    // Positions use the inner container's size as it now stands.
    const Size area = _inner->getContentSize();
    // Where the next item starts: the top of a vertical line, the left of a horizontal one.
    float edge = vertical ? area.height : 0.0f;
    for (Widget* item : _items) {
        const Size size = item->getBoundingBox().size;
        const Vec2& anchor = item->getAnchorPoint();
        if (vertical) {
            // In a vertical line only RIGHT and CENTER_HORIZONTAL move an item; any other gravity
            // puts it on the left edge. Width 100, item 20 and anchor 0.5 with RIGHT give x 90.
            const float x = _gravity == Gravity::RIGHT               ? area.width - (1.0f - anchor.x) * size.width
                            : _gravity == Gravity::CENTER_HORIZONTAL ? area.width / 2.0f - (0.5f - anchor.x) * size.width
                                                                     : anchor.x * size.width;
            // The item's top edge sits on edge: at edge 100, an item 30 high with anchor 0.5 gets
            // y 85.
            item->setPosition(x, edge - (1.0f - anchor.y) * size.height);
            edge -= size.height + margin;
        } else {
            // In a horizontal line only BOTTOM and CENTER_VERTICAL move an item; any other gravity
            // puts it against the top.
            const float y = _gravity == Gravity::BOTTOM            ? anchor.y * size.height
                            : _gravity == Gravity::CENTER_VERTICAL ? area.height / 2.0f - (0.5f - anchor.y) * size.height
                                                                   : area.height - (1.0f - anchor.y) * size.height;
            // The item's left edge sits on edge, and each later item starts one width plus the
            // margin further right.
            item->setPosition(edge + anchor.x * size.width, y);
            edge += size.width + margin;
        }
    }
}

// ---------------------------------------------------------------- selection

void ListView::fireListEvent(EventType type) {
    // Calls a copy, so a callback that replaces the listener does not destroy the function while
    // it runs.
    if (auto callback = _listCallback) callback(this, type);
}

void ListView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    RefHold hold(this);
    ScrollView::interceptTouchEvent(event, sender, touch);
    if (event == TouchEventType::BEGAN) {
        // The item is the sender or the widget above it in the inner container.
        Node* item = sender;
        while (item && item->getParent() != _inner) item = item->getParent();
        const ssize_t index = item ? getIndex(dynamic_cast<Widget*>(item)) : -1;
        // A touch outside any item clears the selecting flag but keeps the last selected index.
        _selecting = index >= 0;
        if (!_selecting) return;
        _curSelectedIndex = index;
        fireListEvent(EventType::ON_SELECTED_ITEM_START);
    } else if (event == TouchEventType::ENDED && _selecting) {
        _selecting = false;
        fireListEvent(EventType::ON_SELECTED_ITEM_END);
    } else if (event == TouchEventType::CANCELED) {
        // A cancelled touch reports nothing.
        _selecting = false;
    }
}

// ---------------------------------------------------------------- cloning

Widget* ListView::createCloneInstance() { return create(); }

void ListView::copySpecialProperties(Widget* model) {
    auto* list = dynamic_cast<ListView*>(model);
    // A model that is not a list copies nothing, not even the base properties.
    if (!list) return;
    ScrollView::copySpecialProperties(model);
    // Subject to the same refusals as setItemModel.
    setItemModel(list->_model);
    _gravity = list->_gravity;
    _itemsMargin = list->_itemsMargin;
    _listCallback = list->_listCallback;
}

}  // namespace ui
}  // namespace mg
