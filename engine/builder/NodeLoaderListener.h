#pragma once

namespace mgbuilder {

// Hears that a reader loaded a node; a reader keeps it and none is made here.
class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
};

}  // namespace mgbuilder

namespace mg {
using mgbuilder::NodeLoaderListener;  // Lua names it mg.NodeLoaderListener
}
