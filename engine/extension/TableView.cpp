/*
 * A table that lines cells up along one axis in the scroll view's container and keeps only the
 * cells in view as children. updateCellPositions asks the data source for the count and each size,
 * and stores each cell's start distance in _positions, with the total last; _updateContentSize
 * sizes the container from that total. The table is its own scroll view delegate, so every scroll
 * reaches scrollViewDidScroll. That method forwards to the table's delegate, recycles cells
 * outside the visible index range into a capped free queue, and asks the data source for the
 * missing ones. The _busy flag stops reload, update, insert, remove and scroll passes from
 * nesting, and RefHold keeps objects alive through callbacks.
 */
#include "engine/extension/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/runtime/Touch.h"

namespace mg {
namespace extension {
namespace {

// Marks the table busy for a scope; answers false when it was busy already.
class BusyScope {
public:
    // _entered is true only when the flag was clear. A nested scope on a flag already set leaves
    // the flag set when it ends, so only the outermost scope clears it.
    explicit BusyScope(bool& flag) : _flag(flag), _entered(!flag) { _flag = true; }
    ~BusyScope() {
        if (_entered) _flag = false;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    bool entered() const { return _entered; }

private:
    bool& _flag;
    bool _entered;
};

// A pass over the table's cells: the table is held (the handlers it calls
// may drop its last owner) and busy; the busy mark is cleared before the
// hold is let go.
class CellPass {
public:
    // _hold is built before _busy and destroyed after it, so the flag is cleared while the table
    // is still held.
    CellPass(TableView* table, bool& busy) : _hold(table), _busy(busy) {}
    bool entered() const { return _busy.entered(); }

private:
    RefHold _hold;
    BusyScope _busy;
};

// A cell's extent from its size: negative, NaN and infinite ones count as 0.
float extentOf(float value) { return std::isfinite(value) && value > 0 ? value : 0.0f; }

}  // namespace

TableView* TableView::create(TableViewDataSource* dataSource, Size size) { return create(dataSource, size, nullptr); }

TableView* TableView::create(TableViewDataSource* dataSource, Size size, Node* container) {
    auto* table = new TableView();
    // Autoreleased first, so a table whose init fails is freed by the pool and nullptr is
    // returned.
    table->autorelease();
    if (!table->initWithViewSize(size, container)) return nullptr;
    table->setDataSource(dataSource);
    // Positions and content size are worked out only once the data source is set.
    table->updateCellPositions();
    table->_updateContentSize();
    return table;
}

TableView::~TableView() = default;

bool TableView::initWithViewSize(Size size, Node* container) {
    RefHold hold(this);
    if (!ScrollView::initWithViewSize(size, container)) return false;
    // Each scroll and zoom of the underlying view comes back to this table's handlers.
    ScrollView::setDelegate(this);
    setDirection(Direction::VERTICAL);
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (_vordering == order) return;
    _vordering = order;
    // A reload only happens when cells are on show.
    if (!_cellsUsed.empty()) reloadData();
}

void TableView::updateCellPositions() {
    RefHold hold(this);
    TableViewDataSource* source = getDataSource();
    const ssize_t asked = source ? source->numberOfCellsInTableView(this) : 0;
    // Negative counts become 0 and large ones are capped at kMaxCells.
    const ssize_t count = std::min(std::max<ssize_t>(asked, 0), kMaxCells);
    // One start per cell plus the total. Example with heights 40, 60 and 50: {0, 40, 100, 150}. No
    // cells gives an empty vector.
    _positions.assign(count > 0 ? static_cast<size_t>(count) + 1 : 0, 0.0f);
    float position = 0.0f;
    for (ssize_t i = 0; i < count; ++i) {
        _positions[static_cast<size_t>(i)] = position;
        // The data source may go while it is asked.
        source = getDataSource();
        // If the source is gone, the remaining cells all start at the same distance and take no
        // space.
        if (!source) continue;
        const Size size = source->tableCellSizeForIndex(this, i);
        position += extentOf(_direction == Direction::HORIZONTAL ? size.width : size.height);
    }
    if (count > 0) _positions.back() = position;
}

void TableView::_updateContentSize() {
    const float length = _positions.empty() ? 0.0f : _positions.back();
    if (_direction == Direction::HORIZONTAL)
        setContentSize(Size(length, _viewSize.height));
    else
        setContentSize(Size(_viewSize.width, length));
    if (_oldDirection != _direction) {
        // Marked first: the delegate told of the offset may let the table go.
        _oldDirection = _direction;
        // This runs on the first layout and after each reload. Vertical tables go to the lowest
        // offset, which shows the top of the container. Example with a 200-point view and 500 of
        // content: y is -300.
        setContentOffset(_direction == Direction::HORIZONTAL ? Vec2::ZERO : Vec2(0, minContainerOffset().y));
    }
}

Vec2 TableView::offsetFromIndex(ssize_t idx) const {
    // idx must lie in [0, count - 1], because idx + 1 is also read.
    const float start = _positions[static_cast<size_t>(idx)];
    if (_direction == Direction::HORIZONTAL) return Vec2(start, 0);
    if (_vordering == VerticalFillOrder::TOP_DOWN) {
        const float extent = _positions[static_cast<size_t>(idx) + 1] - start;
        // TOP_DOWN puts cell 0 at the top. Example with height 150 and positions {0, 40, 100,
        // 150}: cell 1 gets y = 150 - 40 - 60 = 50.
        return Vec2(0, _container->getContentSize().height - start - extent);
    }
    return Vec2(0, start);
}

float TableView::distanceOf(Vec2 offset) const {
    if (_direction == Direction::HORIZONTAL) return offset.x;
    // Turns a container point into a distance from the first cell's edge, matching the values in
    // _positions.
    if (_vordering == VerticalFillOrder::TOP_DOWN) return _container->getContentSize().height - offset.y;
    return offset.y;
}

ssize_t TableView::indexAtDistance(float distance) const {
    const ssize_t count = cellCount();
    if (count == 0) return -1;
    const auto last = _positions.begin() + count;
    // Finds the last start that is not greater than distance, and the result is clamped. Example
    // with {0, 40, 100, 150}: 40 gives 1, 170 gives 2 and -5 gives 0.
    const ssize_t idx = (std::upper_bound(_positions.begin(), last, distance) - _positions.begin()) - 1;
    return std::min(std::max<ssize_t>(idx, 0), count - 1);
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    if (idx < 0) return nullptr;
    for (TableViewCell* cell : _cellsUsed)
        if (cell->getIdx() == idx) return cell;
    return nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (_cellsFreed.empty()) return nullptr;
    TableViewCell* cell = _cellsFreed.front();
    // Retained and autoreleased so that erasing the cell from the queue does not free it before
    // the caller gets it.
    cell->retain();
    cell->autorelease();
    _cellsFreed.erase(_cellsFreed.begin());
    return cell;
}

void TableView::moveCellOutOfSight(TableViewCell* cell) {
    RefHold hold(cell);
    // The delegate is told before the membership check, even for a cell not in use.
    if (TableViewDelegate* delegate = getDelegate()) delegate->tableCellWillRecycle(this, cell);
    if (!_cellsUsed.contains(cell)) return;
    _cellsUsed.eraseObject(cell);
    // The queue keeps the latest cells.
    if (_cellsFreed.size() >= kMaxCellsInView) _cellsFreed.erase(_cellsFreed.begin());
    _cellsFreed.pushBack(cell);
    cell->reset();
    if (Node* container = _container; container && cell->getParent() == container) {
        RefHold holdContainer(container);  // the cell's exit handlers may replace it
        container->removeChild(cell, true);
    }
}

void TableView::placeCell(ssize_t idx, TableViewCell* cell) {
    RefHold hold(cell);
    _cellsFreed.eraseObject(cell);
    // A cell in view at another index moves here; one shown elsewhere is not taken.
    if (cell->getParent() != _container) {
        // A cell that belongs to another parent is left alone. Checking the parent again after
        // addChild catches enter handlers that moved the cell.
        if (cell->getParent()) return;
        Node* container = _container;
        RefHold holdContainer(container);  // the cell's enter handlers may replace it
        container->addChild(cell);
        if (cell->getParent() != _container) return;
    }
    // A different cell at the same index is recycled first, so each index has one cell.
    if (TableViewCell* old = cellAtIndex(idx); old && old != cell) moveCellOutOfSight(old);
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2::ZERO);
    cell->ignoreAnchorPointForPosition(false);
    cell->setPosition(offsetFromIndex(idx));
    if (!_cellsUsed.contains(cell)) _cellsUsed.pushBack(cell);
}

void TableView::shiftIndices(ssize_t from, ssize_t by) {
    for (TableViewCell* cell : _cellsUsed) {
        if (cell->getIdx() >= from) cell->setIdx(cell->getIdx() + by);
        // Cells pushed past the count keep their old position.
        if (cell->getIdx() >= 0 && cell->getIdx() < cellCount()) cell->setPosition(offsetFromIndex(cell->getIdx()));
    }
}

void TableView::reloadData() {
    if (!_container) return;
    CellPass pass(this, _busy);
    if (!pass.entered()) return;
    _touchedCell = nullptr;
    // A reload shows the start of the cells again.
    _oldDirection = Direction::NONE;
    while (!_cellsUsed.empty()) moveCellOutOfSight(_cellsUsed.front());
    updateCellPositions();
    _updateContentSize();
    if (cellCount() > 0) {
        // The flag is cleared by hand so that scrollViewDidScroll can enter its own pass; the
        // outer scope still clears it at exit.
        _busy = false;
        scrollViewDidScroll(this);
    }
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (idx < 0 || idx >= cellCount() || !getDataSource() || !_container) return;
    CellPass pass(this, _busy);
    if (!pass.entered()) return;
    // The old cell is recycled before the source is asked, so dequeueCell can hand it back.
    if (TableViewCell* old = cellAtIndex(idx)) moveCellOutOfSight(old);
    TableViewDataSource* source = getDataSource();
    if (TableViewCell* cell = source ? source->tableCellAtIndex(this, idx) : nullptr) placeCell(idx, cell);
}

void TableView::insertCellAtIndex(ssize_t idx) {
    if (idx < 0 || !getDataSource() || !_container) return;
    RefHold hold(this);
    {
        BusyScope busy(_busy);
        if (!busy.entered()) return;
        updateCellPositions();
        // The positions already include the new cell, so an index past the new count is dropped.
        if (idx >= cellCount()) return;
        shiftIndices(idx, 1);
        // The busy scope ends before updateCellAtIndex, which needs to take its own pass.
        _updateContentSize();
    }
    updateCellAtIndex(idx);
}

void TableView::removeCellAtIndex(ssize_t idx) {
    TableViewCell* cell = cellAtIndex(idx);
    // Only a cell now on show can be removed, and idx is checked against the count from before the
    // removal.
    if (!cell || idx >= cellCount()) return;
    CellPass pass(this, _busy);
    if (!pass.entered()) return;
    moveCellOutOfSight(cell);
    updateCellPositions();
    // The later cells move down one index and are laid out at the refreshed positions.
    shiftIndices(idx + 1, -1);
}

void TableView::scrollViewDidScroll(ScrollView*) {
    const ssize_t count = cellCount();
    if (count == 0 || !_container) return;
    CellPass pass(this, _busy);
    if (!pass.entered()) return;
    if (TableViewDelegate* delegate = getDelegate()) delegate->scrollViewDidScroll(this);
    // The part of the container in view.
    const Vec2 low = _container->convertToNodeSpace(convertToWorldSpace(Vec2::ZERO));
    const Vec2 high = _container->convertToNodeSpace(convertToWorldSpace(Vec2(_viewSize.width, _viewSize.height)));
    // Taking the min and max keeps near before far when TOP_DOWN makes distance run against y.
    const float near = std::min(distanceOf(low), distanceOf(high)), far = std::max(distanceOf(low), distanceOf(high));
    const ssize_t start = indexAtDistance(near);
    ssize_t end = indexAtDistance(far);
    // A cell that begins where the view ends is not in it.
    if (end > start && !(_positions[static_cast<size_t>(end)] < far)) --end;
    // No more than kMaxCellsInView cells are shown at once.
    end = std::min(end, start + kMaxCellsInView - 1);
    // The loop walks backwards so that erasing does not skip cells. The bound is checked again
    // because handlers may remove more than one cell.
    for (ssize_t i = _cellsUsed.size() - 1; i >= 0; --i) {
        if (i >= _cellsUsed.size()) continue;
        TableViewCell* cell = _cellsUsed.at(i);
        if (cell->getIdx() < start || cell->getIdx() > end) moveCellOutOfSight(cell);
    }
    // The count and the source are read again at each step, since the handlers called while
    // placing a cell may change them.
    for (ssize_t i = start; i <= end && i < cellCount(); ++i) {
        if (cellAtIndex(i)) continue;
        TableViewDataSource* source = getDataSource();
        if (!source) break;
        if (TableViewCell* cell = source->tableCellAtIndex(this, i)) placeCell(i, cell);
    }
}

void TableView::scrollViewDidZoom(ScrollView*) {
    RefHold hold(this);
    if (TableViewDelegate* delegate = getDelegate()) delegate->scrollViewDidZoom(this);
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    // (ScrollView refuses touches without a container.)
    const bool touched = ScrollView::onTouchBegan(touch, event);
    _touchedCell = nullptr;
    if (!touched) return false;
    // The cell whose extent holds the touch; none beyond the ends.
    const float distance = distanceOf(_container->convertTouchToNodeSpace(touch));
    const ssize_t idx = indexAtDistance(distance);
    TableViewCell* cell = idx >= 0 && distance >= _positions[static_cast<size_t>(idx)] &&
                                  distance < _positions[static_cast<size_t>(idx) + 1]
                              ? cellAtIndex(idx)
                              : nullptr;
    if (cell) {
        _touchedCell = cell;
        if (TableViewDelegate* delegate = getDelegate()) delegate->tableCellHighlight(this, cell);
    }
    return true;
}

void TableView::unhighlightTouchedCell() {
    TableViewCell* cell = _touchedCell.get();
    _touchedCell = nullptr;
    if (!cell) return;
    RefHold hold(cell);
    if (TableViewDelegate* delegate = getDelegate()) delegate->tableCellUnhighlight(this, cell);
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    // Once the touch becomes a drag, the highlight ends and no tap is reported.
    if (isTouchMoved()) unhighlightTouchedCell();
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    if (TableViewCell* cell = _touchedCell.get()) {
        RefHold hold(cell);
        const Vec2 point = convertTouchToNodeSpace(touch);
        // A release outside the view does not count as a touch of the cell, but it still forgets
        // the cell.
        if (Rect(0, 0, _viewSize.width, _viewSize.height).containsPoint(point)) {
            unhighlightTouchedCell();
            if (TableViewDelegate* delegate = getDelegate()) delegate->tableCellTouched(this, cell);
        }
        _touchedCell = nullptr;
    }
    // The cell is handled first, and then the scroll view ends the drag.
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    // A cancel only removes the highlight and never reports a touch of the cell.
    unhighlightTouchedCell();
}

}  // namespace extension
}  // namespace mg
