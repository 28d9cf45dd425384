#pragma once
#include <functional>

#include "engine/ui/DragLayout.h"

namespace mg {
namespace ui {

// A clipping layout that shows one of its pages at a time, the pages side by
// side at its own size. A horizontal drag (its own or one its child widgets
// take) pulls the pages along; released past the scroll threshold (half the
// width unless a custom one is used) it turns to the next or the previous
// page, else back. The pages then slide into place over frames, and the
// event callback hears TURNING when they come to rest, also after scrollToPage.
class PageView : public DragLayout {
public:
    enum class EventType { TURNING = 0 };
    using ccPageViewCallback = std::function<void(Ref*, EventType)>;

    static PageView* create();
    static Ref* createInstance();
    PageView();
    ~PageView() override;

    // A page that has a parent, is a page already or lies above the page
    // view is not taken; insertPage with an index past the end adds at the
    // end, with a negative one not at all.
    void addPage(Layout* page);
    void insertPage(Layout* page, int index);
    // Adds the widget to the page at the index; outside the pages, with
    // forceCreate, to a new page at the end, else nowhere.
    void addWidgetToPage(Widget* widget, ssize_t pageIdx, bool forceCreate);
    // Indexes outside the pages remove nothing.
    void removePage(Layout* page);
    void removePageAtIndex(ssize_t index);
    void removeAllPages();
    // Null outside the pages.
    Layout* getPage(ssize_t index);
    Vector<Layout*>& getPages();

    // An index outside the pages turns to none.
    void scrollToPage(ssize_t idx);
    ssize_t getCurPageIndex() const { return _curPageIdx; }
    void setCustomScrollThreshold(float threshold) { _customScrollThreshold = threshold; }
    float getCustomScrollThreshold() const { return _customScrollThreshold; }
    void setUsingCustomScrollThreshold(bool use) { _usingCustomScrollThreshold = use; }
    bool isUsingCustomScrollThreshold() const { return _usingCustomScrollThreshold; }

    void addEventListener(const ccPageViewCallback& callback) { _eventCallback = callback; }

    void onEnter() override;
    void update(float delta) override;

protected:
    void onSizeChanged() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void copyClonedWidgetChildren(Widget* model) override;

    // Forgets the pages that left the page view by other ways.
    void dropLostPages();
    // Sizes the pages and places them for the current page and the drag.
    void placePages();
    void dragBegan() override { _settling = false; }
    void dragMoved(const Vec2& delta) override;
    void dragEnded() override;
    void settle();

    Vector<Layout*> _pages;  // retained, left to right
    ssize_t _curPageIdx = 0;
    float _offset = 0.0f;  // of the pages from their places, along x
    bool _settling = false;
    float _customScrollThreshold = 0.0f;
    bool _usingCustomScrollThreshold = false;
    ccPageViewCallback _eventCallback;
};

}  // namespace ui
}  // namespace mg
