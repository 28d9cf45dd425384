#pragma once
#include "engine/base/Ref.h"
#include "engine/extension/TableViewDataSource.h"

// A table view's data source played by scripts: the Lua handlers filed on
// the table answer the size of a cell (27: height first, then width), the
// cell at an index (28: a "mg.TableViewCell", anything else is no cell) and
// the number of cells (29). A missing handler or a failed call answers a
// zero size, no cell or no cells.
class LUA_TableViewDataSource : public mg::Ref, public mg::extension::TableViewDataSource {
public:
    LUA_TableViewDataSource() = default;
    mg::Size tableCellSizeForIndex(mg::extension::TableView* table, ssize_t idx) override;
    mg::extension::TableViewCell* tableCellAtIndex(mg::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(mg::extension::TableView* table) override;
};
