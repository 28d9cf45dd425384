#pragma once
#include <sys/types.h>

#include "engine/2d/nodes/Node.h"

namespace mg {
namespace extension {

// A cell of a table view: a node with the index it shows, -1 for none.
class TableViewCell : public Node {
public:
    static TableViewCell* create();
    TableViewCell() = default;

    // Shows no index.
    void reset() { _idx = -1; }
    ssize_t getIdx() const { return _idx; }
    void setIdx(ssize_t idx) { _idx = idx; }

private:
    ssize_t _idx = -1;
};

}  // namespace extension
}  // namespace mg
