#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Size.h"

namespace mg {

// An image in texture memory; the stand-in keeps only its size.
class Texture2D : public Ref {
public:
    Texture2D() = default;

    const Size& getContentSize() const { return _contentSize; }

protected:
    Size _contentSize;
};

}  // namespace mg
