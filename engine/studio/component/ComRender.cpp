/*
 * Builds render components whose node is held through replaceRetained, and drops that hold in the
 * destructor by setting the node to null.
 */
#include "engine/studio/component/ComRender.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/ReplaceRetained.h"

namespace mgstudio {

ComRender* ComRender::create() {
    return mg::initAutoreleased(new ComRender(), [](ComRender* com) { return com->init(); });
}

ComRender* ComRender::create(mg::Node* node, const char* comName) {
    // When comName is null, the name set by the constructor, "ComRender", stays.
    return mg::initAutoreleased(new ComRender(), [&](ComRender* com) {
        com->setNode(node);
        if (comName) com->setName(comName);
        return com->init();
    });
}

ComRender::~ComRender() { setNode(nullptr); }

void ComRender::setNode(mg::Node* node) {
    mg::replaceRetained(_render, node);
}

}  // namespace mgstudio
