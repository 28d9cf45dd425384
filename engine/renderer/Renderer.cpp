/*
 * Commands are queued with a retained owner each. render takes the whole queue, sorts it stably by
 * global order and runs it, releasing each owner after its command. clean and the destructor
 * release the owners of commands that never ran. During a run, addCommand and a nested render do
 * nothing.
 */
#include "engine/platform/GLPrototypes.h"

#include "engine/renderer/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/LoggedAssertions.h"
#include "engine/base/Ref.h"
#include "engine/renderer/RenderCommand.h"

namespace mg {
namespace {

// The sort key of a command: a NaN order sorts as 0.
float orderOf(const RenderCommand* command) {
    // NaN compares false with everything, which would break the strict weak ordering stable_sort
    // needs; mapping it to 0 places such a command among the order-0 ones.
    const float order = command->getGlobalOrder();
    return std::isnan(order) ? 0.0f : order;
}

}  // namespace

void Renderer::releaseOwners(std::vector<Queued>& commands, size_t from) {
    for (size_t i = from; i < commands.size(); ++i)
        if (commands[i].owner) commands[i].owner->release();
    commands.clear();
}

Renderer::~Renderer() { clean(); }

void Renderer::addCommand(RenderCommand* command, Ref* owner) {
    // A refused command takes no retain, so nothing is left to release for it.
    if (!command || _rendering) return;
    if (owner) owner->retain();
    _queue.push_back({command, owner});
}

void Renderer::beginFrame(const Rect& viewport, const Color4F& clearColor, bool alphaBlending, bool depthTest) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(static_cast<GLint>(viewport.origin.x), static_cast<GLint>(viewport.origin.y),
               static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
    if (alphaBlending) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // Depth writes are turned on before the clear, since glClear leaves the depth buffer untouched
    // while the depth mask is off.
    glDepthMask(GL_TRUE);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::render() {
    if (_rendering) return;
    std::vector<Queued> commands;
    // Swapping leaves _queue empty for the run, and since addCommand refuses during it, the queue
    // is still empty when render returns.
    commands.swap(_queue);
    std::stable_sort(commands.begin(), commands.end(), [](const Queued& a, const Queued& b) {
        return orderOf(a.command) < orderOf(b.command);
    });
    // The owners of the commands not run yet are released however the run ends.
    struct Run {
        Renderer* renderer;
        std::vector<Queued>& commands;
        size_t next = 0;
        ~Run() {
            LoggedAssertions logged;  // no script error may leave a destructor
            renderer->_rendering = false;
            releaseOwners(commands, next);
        }
    } run{this, commands};
    _rendering = true;
    while (run.next < commands.size()) {
        const Queued queued = commands[run.next++];
        queued.command->execute();
        if (queued.owner) queued.owner->release();
    }
}

void Renderer::clean() {
    std::vector<Queued> commands;
    commands.swap(_queue);
    releaseOwners(commands, 0);
}

}  // namespace mg
