#pragma once
#include <lua.hpp>

#include <cstdint>

#include "engine/2d/nodes/Node.h"
#include "engine/renderer/CustomCommand.h"

// A node drawn by a Lua function: each time the engine draws it, the node
// queues its render command; when the renderer runs the command, the node's
// draw handler (filed with the handler registry as GLNodeDraw) is called with
// the node's transform as a table of 16 numbers and the draw flags.
class GLNode : public mg::Node {
public:
    GLNode() = default;
    ~GLNode() override = default;

    void draw(mg::Renderer* renderer, const mg::Mat4& transform, uint32_t flags) override;
    // Calls the draw handler, when the node has one.
    void runDrawHandler(const mg::Mat4& transform, uint32_t flags);

private:
    mg::CustomCommand _customCommand;
};

// The collector of "mg.GLNode", set by the gl module's registration.
int lua_mg_GLNode_collect(lua_State* L);
