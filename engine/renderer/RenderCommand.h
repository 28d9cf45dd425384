#pragma once

namespace mg {

// A piece of drawing queued with the renderer for the frame, run in the
// order of its global Z.
class RenderCommand {
public:
    virtual ~RenderCommand() = default;

    float getGlobalOrder() const { return _globalOrder; }
    // Draws, on the frame's GL context.
    virtual void execute() = 0;

protected:
    RenderCommand() = default;

    float _globalOrder = 0.0f;
};

}  // namespace mg
