/*
 * Compares sizes loosely: each dimension must differ by strictly less than float epsilon.
 */
#include "engine/math/Size.h"

#include <cmath>

namespace mg {

bool Size::equals(const Size& target) const {
    return std::fabs(width - target.width) < 1.192092896e-07f &&
           std::fabs(height - target.height) < 1.192092896e-07f;
}

const Size Size::ZERO(0.0f, 0.0f);

}  // namespace mg
