#pragma once

namespace mgbuilder {

// Finds the functions a reader's callbacks name; a reader keeps it and none is made here.
class MGBSelectorResolver {
public:
    virtual ~MGBSelectorResolver() = default;
};

}  // namespace mgbuilder

namespace mg {
using mgbuilder::MGBSelectorResolver;  // Lua names it mg.MGBSelectorResolver
}
