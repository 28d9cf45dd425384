#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace mg {
class Node;
class Ref;
}  // namespace mg

namespace mgstudio {
namespace timeline {
class ActionTimeline;
}

// Reads the studio's layout files: JSON text holding a node tree and the
// action timeline that animates it (LayoutFormat.md). A text that is not a
// layout gives null and a log line naming its source.
class LayoutReader {
public:
    // Called with every node made, parents before their children.
    using NodeCallback = std::function<void(mg::Ref*)>;

    static mg::Node* readNodeTree(const std::string& text, const std::string& source,
                                  const NodeCallback& callback = nullptr);
    // An action timeline without timelines when the layout has none.
    static timeline::ActionTimeline* readActionTimeline(const std::string& text, const std::string& source);
    // The text of a layout file found through the search paths; false, with
    // a log line, when there is none.
    static bool readFile(const std::string& fileName, std::string* text);
    // Whether the file name asks for the binary (FlatBuffers) form: ".csb".
    static bool isBinary(const std::string& fileName);
    // There is no reader of the binary form: logs that the file is not read
    // and answers null, for any result type.
    static std::nullptr_t refuseBinary(const std::string& fileName);
};

}  // namespace mgstudio
