#pragma once

namespace mgbuilder {

// Gives a reader's outlets to an object of the game; a reader keeps it and none is made here.
class MGBMemberVariableAssigner {
public:
    virtual ~MGBMemberVariableAssigner() = default;
};

}  // namespace mgbuilder

namespace mg {
using mgbuilder::MGBMemberVariableAssigner;  // Lua names it mg.MGBMemberVariableAssigner
}
