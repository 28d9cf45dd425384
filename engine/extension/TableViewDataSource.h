#pragma once
#include <sys/types.h>

#include "engine/math/Size.h"

namespace mg {
namespace extension {
class TableView;
class TableViewCell;

// What a table view asks of its data: how many cells, the size of each and
// the cell at an index.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual Size cellSizeForTable(TableView*) { return Size::ZERO; }
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace extension
}  // namespace mg
