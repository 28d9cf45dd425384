/*
 * Swaps in FadeOutBLTiles as the tile action. The grid and easing come from TransitionFadeTR.
 */
#include "engine/2d/transitions/TransitionFadeBL.h"

#include "engine/actions/FadeOutBLTiles.h"

namespace mg {

TransitionFadeBL* TransitionFadeBL::create(float duration, Scene* scene) { return make<TransitionFadeBL>(duration, scene); }

ActionInterval* TransitionFadeBL::actionWithSize(const Size& size) { return FadeOutBLTiles::create(_duration, size); }

}  // namespace mg
