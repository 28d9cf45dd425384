/*
 * Keeps the pages in a retained list beside the layout's children, and almost every call starts
 * with dropLostPages, so pages taken away by other paths are forgotten and the current index stays
 * in range. placePages puts each page at its distance from the current page in widths, plus
 * _offset, so a drag only changes _offset. dragEnded and scrollToPage move the index and shift
 * _offset by whole widths at the same moment, so nothing jumps on screen. update then slides
 * _offset back to zero frame by frame and reports TURNING once it gets there.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/RefHold.h"

namespace mg {
namespace ui {
namespace {

// Page widths per second at which the pages slide into place.
constexpr float kSlideSpeed = 4.0f;

}  // namespace

PageView* PageView::create() { return static_cast<PageView*>((new PageView())->autorelease()); }

Ref* PageView::createInstance() { return create(); }

PageView::PageView() {
    setClippingEnabled(true);
    setTouchEnabled(true);
}

PageView::~PageView() = default;

// ---------------------------------------------------------------- pages

void PageView::dropLostPages() {
    // Walks from the end so that erasing one index does not skip the page after it.
    for (ssize_t i = _pages.size() - 1; i >= 0; --i)
        if (_pages.at(i)->getParent() != this) {
            // Kept to the frame's end: it may be the view's last owner, and the caller goes on.
            holdToFrameEnd(_pages.at(i));
            _pages.erase(i);
        }
    // With no pages, size minus one is -1 and the index clamps to 0; with 3 pages, an index of 5
    // becomes 2.
    _curPageIdx = std::max<ssize_t>(0, std::min(_curPageIdx, _pages.size() - 1));
}

void PageView::addPage(Layout* page) { insertPage(page, std::numeric_limits<int>::max()); }

void PageView::insertPage(Layout* page, int index) {
    dropLostPages();
    if (!page || index < 0 || page->getParent() || liesAbove(page)) return;
    // The page's enter handlers may let the view go or change its pages.
    RefHold hold(this), holdPage(page);
    // Enter handlers run inside addChild, so the check after it catches a page they moved
    // elsewhere or already put in the list.
    DragLayout::addChild(page);
    if (page->getParent() != this || _pages.contains(page)) return;
    // An index past the end clamps to the page count; addPage passes the int maximum, so it always
    // appends.
    _pages.insert(std::min<ssize_t>(index, _pages.size()), page);
    placePages();
}

void PageView::addWidgetToPage(Widget* widget, ssize_t pageIdx, bool forceCreate) {
    if (!widget || widget->getParent() || liesAbove(widget)) return;
    // Returns whatever addChild gives; a new page is made only when the index is outside the pages
    // and forceCreate is set.
    if (Layout* page = getPage(pageIdx)) return page->addChild(widget);
    if (!forceCreate) return;
    Layout* page = Layout::create();
    page->addChild(widget);
    addPage(page);
}

void PageView::removePage(Layout* page) {
    dropLostPages();
    if (!page || !_pages.contains(page)) return;
    RefHold hold(this), holdPage(page);  // the page's exit handlers may let the view go
    _pages.eraseObject(page);
    // The page leaves the list before removeChild, so exit handlers that query the view no longer
    // see it; the second dropLostPages clamps the index to the smaller count.
    removeChild(page);
    dropLostPages();
    placePages();
}

void PageView::removePageAtIndex(ssize_t index) { removePage(getPage(index)); }

void PageView::removeAllPages() {
    RefHold hold(this);  // the pages' exit handlers may let the view go
    // Iterates over a copy, because exit handlers may change _pages during the loop.
    for (Layout* page : Vector<Layout*>(getPages())) removeChild(page);
    // Pages those handlers added meanwhile stay.
    _curPageIdx = 0;
    _offset = 0.0f;
    dropLostPages();
    placePages();
}

Layout* PageView::getPage(ssize_t index) {
    dropLostPages();
    return index >= 0 && index < _pages.size() ? _pages.at(index) : nullptr;
}

Vector<Layout*>& PageView::getPages() {
    dropLostPages();
    return _pages;
}

void PageView::placePages() {
    const float width = _contentSize.width;
    for (ssize_t i = 0; i < _pages.size(); ++i) {
        Layout* page = _pages.at(i);
        page->setContentSize(_contentSize);
        // With width 100, current index 1 and offset -30, page 0 sits at -130, page 1 at -30 and
        // page 2 at 70.
        page->setPosition(static_cast<float>(i - _curPageIdx) * width + _offset, 0.0f);
    }
}

void PageView::onSizeChanged() {
    DragLayout::onSizeChanged();
    placePages();
}

// ---------------------------------------------------------------- turning

void PageView::scrollToPage(ssize_t idx) {
    dropLostPages();
    if (idx < 0 || idx >= _pages.size()) return;
    // Keeps the pages where they are on screen: going from page 0 to page 2 at width 100 adds 200,
    // which update then slides back to 0.
    _offset += static_cast<float>(idx - _curPageIdx) * _contentSize.width;
    _curPageIdx = idx;
    _dragging = false;
    settle();
}

void PageView::settle() {
    _settling = true;
    placePages();
}

void PageView::onEnter() {
    DragLayout::onEnter();
    scheduleUpdate();
}

void PageView::update(float delta) {
    // Held because the base update or the callback may release the last owner.
    RefHold hold(this);
    DragLayout::update(delta);
    if (!_settling) return;
    dropLostPages();
    const float step = kSlideSpeed * _contentSize.width * delta;
    // With width 100 and a 0.05 s frame the step is 20, so an offset of 50 goes 30, then 10, then
    // 0. A non-finite offset snaps straight to 0.
    _offset = std::fabs(_offset) <= step || !std::isfinite(_offset) ? 0.0f : _offset - std::copysign(step, _offset);
    placePages();
    if (_offset != 0.0f) return;
    _settling = false;
    // Calls a copy of the callback, so the callback may replace the listener while it runs.
    if (auto callback = _eventCallback) callback(this, EventType::TURNING);
}

void PageView::dragMoved(const Vec2& delta) {
    dropLostPages();
    float dx = delta.x;
    // Before the first page and after the last one the pages follow half as far.
    const bool beyond = (_curPageIdx == 0 && _offset + dx > 0.0f) ||
                        (_curPageIdx >= _pages.size() - 1 && _offset + dx < 0.0f);
    if (beyond) dx *= 0.5f;
    // Clamped to one width either way, so a drag shows at most the neighbouring page.
    _offset = std::clamp(_offset + dx, -_contentSize.width, _contentSize.width);
    placePages();
}

void PageView::dragEnded() {
    dropLostPages();
    const float threshold = _usingCustomScrollThreshold ? _customScrollThreshold : _contentSize.width / 2.0f;
    // With width 200 and the default threshold of 100, an offset of -120 turns forward. The strict
    // sign test stops a zero or negative custom threshold from turning a page when nothing moved.
    if (_offset <= -threshold && _offset < 0.0f && _curPageIdx < _pages.size() - 1) {
        ++_curPageIdx;
        // An offset of -120 becomes 80, so the new page stays where it is and then slides the
        // remaining 80 into place.
        _offset += _contentSize.width;
    } else if (_offset >= threshold && _offset > 0.0f && _curPageIdx > 0) {
        --_curPageIdx;
        _offset -= _contentSize.width;
    }
    settle();
}

// ---------------------------------------------------------------- cloning

Widget* PageView::createCloneInstance() { return create(); }

void PageView::copySpecialProperties(Widget* model) {
    auto* view = dynamic_cast<PageView*>(model);
    // A model that is not a page view copies nothing, not even the base properties.
    if (!view) return;
    DragLayout::copySpecialProperties(model);
    _customScrollThreshold = view->_customScrollThreshold;
    _usingCustomScrollThreshold = view->_usingCustomScrollThreshold;
    _eventCallback = view->_eventCallback;
}

void PageView::copyClonedWidgetChildren(Widget* model) {
    auto* view = dynamic_cast<PageView*>(model);
    if (!view) return DragLayout::copyClonedWidgetChildren(model);
    // Each of the model's pages is cloned and added; a clone that is not a Layout is skipped.
    for (Layout* page : Vector<Layout*>(view->getPages()))
        if (auto* copy = dynamic_cast<Layout*>(page->clone())) addPage(copy);
}

}  // namespace ui
}  // namespace mg
