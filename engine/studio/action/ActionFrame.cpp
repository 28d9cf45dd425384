/*
 * Wraps a frame's core action in the sine ease chosen by its easing type. Any type other than 1 to
 * 3 returns the action unchanged.
 */
#include "engine/studio/action/ActionFrame.h"

#include "engine/actions/EaseSineIn.h"
#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/EaseSineOut.h"

namespace mgstudio {

mg::ActionInterval* ActionFrame::eased(mg::ActionInterval* action) const {
    switch (_easingType) {
        case 1: return mg::EaseSineIn::create(action);
        case 2: return mg::EaseSineOut::create(action);
        case 3: return mg::EaseSineInOut::create(action);
        default: return action;
    }
}

}  // namespace mgstudio
