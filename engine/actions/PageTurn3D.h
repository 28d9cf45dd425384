#pragma once
#include "engine/actions/Grid3DAction.h"

namespace mg {

// Curls the picture up from its bottom-right corner like a page turned.
class PageTurn3D : public Grid3DAction {
public:
    static PageTurn3D* create(float duration, const Size& gridSize);

    PageTurn3D* clone() const override;
    void update(float time) override;

    PageTurn3D() = default;
};

}  // namespace mg
