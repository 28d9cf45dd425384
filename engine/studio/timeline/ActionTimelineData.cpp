/*
 * Creates an ActionTimelineData through mg::autoreleasedIf and stores the given action tag in it.
 */
#include "engine/studio/timeline/ActionTimelineData.h"

#include "engine/base/AutoreleasedIf.h"

namespace mgstudio {
namespace timeline {

ActionTimelineData* ActionTimelineData::create(int actionTag) {
    auto* data = mg::autoreleasedIf(new ActionTimelineData(), true);
    data->setActionTag(actionTag);
    return data;
}

}  // namespace timeline
}  // namespace mgstudio
