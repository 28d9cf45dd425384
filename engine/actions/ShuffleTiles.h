#pragma once
#include <vector>

#include "engine/actions/TiledGrid3DAction.h"

namespace mg {

// Moves every tile to another place of the grid, in an order drawn from a
// seed.
class ShuffleTiles : public TiledGrid3DAction {
public:
    static ShuffleTiles* create(float duration, const Size& gridSize, unsigned int seed);

    // The offset (in tiles) from the tile at pos to its place in the shuffle.
    Size getDelta(const Size& pos) const;

    ShuffleTiles* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

    ShuffleTiles() = default;
    bool initWithDuration(float duration, const Size& gridSize, unsigned int seed);

protected:
    unsigned int _seed = 0;
    std::vector<unsigned int> _tilesOrder;
};

}  // namespace mg
