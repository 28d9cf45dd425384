/*
 * Swaps in FadeOutUpTiles as the tile action. The grid and easing come from TransitionFadeTR.
 */
#include "engine/2d/transitions/TransitionFadeUp.h"

#include "engine/actions/FadeOutUpTiles.h"

namespace mg {

TransitionFadeUp* TransitionFadeUp::create(float duration, Scene* scene) { return make<TransitionFadeUp>(duration, scene); }

ActionInterval* TransitionFadeUp::actionWithSize(const Size& size) { return FadeOutUpTiles::create(_duration, size); }

}  // namespace mg
