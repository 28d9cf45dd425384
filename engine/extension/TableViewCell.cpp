/*
 * Builds table view cells: create runs init on a fresh cell through initAutoreleased and returns
 * the result.
 */
#include "engine/extension/TableViewCell.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {
namespace extension {

TableViewCell* TableViewCell::create() {
    return initAutoreleased(new TableViewCell(), [](TableViewCell* cell) { return cell->init(); });
}

}  // namespace extension
}  // namespace mg
