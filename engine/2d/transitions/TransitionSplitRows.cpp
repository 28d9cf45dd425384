/*
 * Creates the row split transition through make and supplies the SplitRows action it plays, timed
 * from the stored _duration.
 */
#include "engine/2d/transitions/TransitionSplitRows.h"

#include "engine/actions/SplitRows.h"

namespace mg {

TransitionSplitRows* TransitionSplitRows::create(float duration, Scene* scene) { return make<TransitionSplitRows>(duration, scene); }

ActionInterval* TransitionSplitRows::action() { return SplitRows::create(_duration / 2, 3); }

}  // namespace mg
