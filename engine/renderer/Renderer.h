#pragma once
#include <cstddef>
#include <vector>

#include "engine/base/Types.h"
#include "engine/math/Rect.h"

namespace mg {
class Ref;
class RenderCommand;

// The frame's queue of draw commands. Visiting the scene queues them; at the
// end of the frame they run in the order of their global Z (the order they
// were queued in among equals) on the view's GL context.
class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Queues a command; its owner is retained until the command has run or
    // been dropped, so that it lives as long. Refused while the queue runs.
    void addCommand(RenderCommand* command, Ref* owner = nullptr);
    size_t getCommandCount() const { return _queue.size(); }
    bool isRendering() const { return _rendering; }

    // Starts the frame on the current GL context: framebuffer 0, the viewport
    // (pixels) and the clear colour, then the colour, depth and stencil buffers cleared.
    void beginFrame(const Rect& viewport, const Color4F& clearColor, bool alphaBlending, bool depthTest);
    // Runs the queued commands, then empties the queue.
    void render();
    // Empties the queue without running anything.
    void clean();

private:
    struct Queued {
        RenderCommand* command;
        Ref* owner;
    };
    static void releaseOwners(std::vector<Queued>& commands, size_t from);

    std::vector<Queued> _queue;
    bool _rendering = false;
};

}  // namespace mg
