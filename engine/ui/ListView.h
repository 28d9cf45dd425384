#pragma once
#include <functional>
#include <string>

#include "engine/ui/ScrollView.h"

namespace mg {
namespace ui {

// A scroll view whose child widgets are items in a line: one under another
// (vertical) or side by side (horizontal), the items margin between two, each
// placed across the line by the gravity. The inner container takes the size
// of the line. Items are laid out on refreshView or doLayout, or when the
// list is next visited after a change. A touch on an item selects it and
// tells the list's event callback when it starts and ends.
class ListView : public ScrollView {
public:
    enum class Gravity { LEFT = 0, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
    enum class EventType { ON_SELECTED_ITEM_START = 0, ON_SELECTED_ITEM_END };
    using ccListViewCallback = std::function<void(Ref*, EventType)>;

    static ListView* create();
    static Ref* createInstance();
    ListView();
    ~ListView() override;

    // Any child widget added is an item, at the end.
    using ScrollView::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // The widget that default items are clones of. Null, the list itself or
    // a node above it keeps the model it had.
    void setItemModel(Widget* model);
    void pushBackDefaultItem();
    void insertDefaultItem(ssize_t index);
    // A widget that has a parent or lies above the list is not taken; an
    // index outside 0 to the item count inserts nothing.
    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, ssize_t index);
    // An index outside the items removes nothing.
    void removeItem(ssize_t index);
    void removeLastItem();
    void removeAllItems();
    // Null outside the items.
    Widget* getItem(ssize_t index);
    Vector<Widget*>& getItems();
    // -1 for a widget that is not an item.
    ssize_t getIndex(Widget* item);

    // A value outside the enumeration fails an assertion and changes nothing.
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return _gravity; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _itemsMargin; }
    // A list view is vertical or horizontal; other directions fail an
    // assertion and change nothing.
    void setDirection(Direction direction) override;

    void requestRefreshView() { _refreshViewDirty = true; }
    void refreshView();
    void doLayout() { refreshView(); }
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

    using ScrollView::addEventListener;
    void addEventListener(const ccListViewCallback& callback) { _listCallback = callback; }
    // The item last touched; -1 before any.
    ssize_t getCurSelectedIndex() const { return _curSelectedIndex; }

    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

protected:
    void onSizeChanged() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    // Forgets the items that left the inner container by other ways.
    void dropLostItems();
    void insertItem(Widget* item, ssize_t index);
    void fireListEvent(EventType type);

    Vector<Widget*> _items;  // retained, in line order
    Widget* _model = nullptr;  // retained
    Gravity _gravity = Gravity::CENTER_VERTICAL;
    float _itemsMargin = 0.0f;
    bool _refreshViewDirty = true;
    ssize_t _curSelectedIndex = -1;
    bool _selecting = false;  // a touch on an item is under way
    ccListViewCallback _listCallback;
};

}  // namespace ui
}  // namespace mg
