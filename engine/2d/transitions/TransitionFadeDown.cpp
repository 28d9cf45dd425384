/*
 * Swaps in FadeOutDownTiles as the tile action. The grid and easing come from TransitionFadeTR's
 * runActions.
 */
#include "engine/2d/transitions/TransitionFadeDown.h"

#include "engine/actions/FadeOutDownTiles.h"

namespace mg {

TransitionFadeDown* TransitionFadeDown::create(float duration, Scene* scene) { return make<TransitionFadeDown>(duration, scene); }

ActionInterval* TransitionFadeDown::actionWithSize(const Size& size) { return FadeOutDownTiles::create(_duration, size); }

}  // namespace mg
