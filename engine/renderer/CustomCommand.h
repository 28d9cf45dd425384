#pragma once
#include <functional>

#include "engine/renderer/RenderCommand.h"

namespace mg {

// A command that runs a function of its owner's when it is executed.
class CustomCommand : public RenderCommand {
public:
    CustomCommand() = default;

    void init(float globalZOrder) { _globalOrder = globalZOrder; }
    void execute() override;

    std::function<void()> func;
};

}  // namespace mg
