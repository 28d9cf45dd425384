#pragma once
#include "engine/base/Ref.h"
#include "engine/extension/TableViewDelegate.h"

// A table view's delegate played by scripts: each notification calls the
// Lua handler filed on the table under its kind (21 scrolled, 22 zoomed with
// the table; 23 touched, 24 highlighted, 25 unhighlighted, 26 will recycle
// with the table and the cell).
class LUA_TableViewDelegate : public mg::Ref, public mg::extension::TableViewDelegate {
public:
    LUA_TableViewDelegate() = default;
    void scrollViewDidScroll(mg::extension::ScrollView* view) override;
    void scrollViewDidZoom(mg::extension::ScrollView* view) override;
    void tableCellTouched(mg::extension::TableView* table, mg::extension::TableViewCell* cell) override;
    void tableCellHighlight(mg::extension::TableView* table, mg::extension::TableViewCell* cell) override;
    void tableCellUnhighlight(mg::extension::TableView* table, mg::extension::TableViewCell* cell) override;
    void tableCellWillRecycle(mg::extension::TableView* table, mg::extension::TableViewCell* cell) override;
};
