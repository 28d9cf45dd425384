#pragma once
#include <vector>

#include "engine/actions/TiledGrid3DAction.h"

namespace mg {

// Turns the tiles off one by one in an order drawn from a seed.
class TurnOffTiles : public TiledGrid3DAction {
public:
    static TurnOffTiles* create(float duration, const Size& gridSize);
    static TurnOffTiles* create(float duration, const Size& gridSize, unsigned int seed);

    void turnOnTile(const Vec2& pos);
    void turnOffTile(const Vec2& pos);

    TurnOffTiles* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

    TurnOffTiles() = default;
    bool initWithDuration(float duration, const Size& gridSize, unsigned int seed);

protected:
    unsigned int _seed = 0;
    std::vector<unsigned int> _tilesOrder;
};

}  // namespace mg
