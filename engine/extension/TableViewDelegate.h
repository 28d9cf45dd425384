#pragma once
#include "engine/extension/ScrollViewDelegate.h"

namespace mg {
namespace extension {
class TableView;
class TableViewCell;

// What a table view tells of its cells, beside its scrolling.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

}  // namespace extension
}  // namespace mg
