#pragma once
#include <sys/types.h>

#include <vector>

#include "engine/base/Vector.h"
#include "engine/base/WeakPtr.h"
#include "engine/extension/ScrollView.h"
#include "engine/extension/TableViewCell.h"
#include "engine/extension/TableViewDataSource.h"
#include "engine/extension/TableViewDelegate.h"

namespace mg {
namespace extension {

// A scroll view of cells in one column (or row): it asks its data source
// for the number of cells and their sizes on reloadData (kept until the next
// reload), and for a cell each time an index comes into view; it holds the
// cells in view, recycles those that leave it into a queue that dequeueCell
// hands out again, and tells its delegate of touches on cells.
class TableView : public ScrollView, public ScrollViewDelegate {
public:
    enum class VerticalFillOrder { TOP_DOWN = 0, BOTTOM_UP };

    // Bounds of what a data source can ask of a table.
    static constexpr ssize_t kMaxCells = 100000;
    static constexpr ssize_t kMaxCellsInView = 1024;

    static TableView* create(TableViewDataSource* dataSource, Size size);
    static TableView* create(TableViewDataSource* dataSource, Size size, Node* container);
    TableView() = default;
    ~TableView() override;

    bool initWithViewSize(Size size, Node* container = nullptr) override;

    TableViewDataSource* getDataSource() const { return _dataSource.get(); }
    void setDataSource(TableViewDataSource* source) { _dataSource.set(source); }
    TableViewDelegate* getDelegate() const { return _tableViewDelegate.get(); }
    void setDelegate(TableViewDelegate* delegate) { _tableViewDelegate.set(delegate); }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return _vordering; }

    // Recycles every cell, asks the data source again and fills the view.
    void reloadData();
    void updateCellAtIndex(ssize_t idx);
    void insertCellAtIndex(ssize_t idx);
    void removeCellAtIndex(ssize_t idx);
    // The cell in view at the index, or null.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // A recycled cell for reuse (autoreleased), or null.
    TableViewCell* dequeueCell();
    void _updateContentSize();

    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    void updateCellPositions();
    ssize_t cellCount() const { return static_cast<ssize_t>(_positions.empty() ? 0 : _positions.size() - 1); }
    Vec2 offsetFromIndex(ssize_t idx) const;
    // How far along the fill order a point of the container lies.
    float distanceOf(Vec2 offset) const;
    // The index of the cell at that distance (the first or last for one
    // beyond the ends), or -1 without cells.
    ssize_t indexAtDistance(float distance) const;
    ssize_t indexFromOffset(Vec2 offset) const { return indexAtDistance(distanceOf(offset)); }
    void placeCell(ssize_t idx, TableViewCell* cell);
    void moveCellOutOfSight(TableViewCell* cell);
    void shiftIndices(ssize_t from, ssize_t by);
    void unhighlightTouchedCell();

    DelegatePtr<TableViewDataSource> _dataSource;
    DelegatePtr<TableViewDelegate> _tableViewDelegate;
    VerticalFillOrder _vordering = VerticalFillOrder::BOTTOM_UP;
    Direction _oldDirection = Direction::NONE;
    // Where each cell starts along the direction, and where the last ends.
    std::vector<float> _positions;
    Vector<TableViewCell*> _cellsUsed;
    Vector<TableViewCell*> _cellsFreed;
    WeakPtr<TableViewCell> _touchedCell;
    // Set while the table lays its cells out or asks its data source: the
    // handlers that run meanwhile cannot start another pass.
    bool _busy = false;
};

}  // namespace extension
}  // namespace mg
