#pragma once
#include <functional>
#include <string>

namespace mg {
class Node;
class Ref;
namespace ui {
class Widget;
}
}  // namespace mg

namespace mgstudio {
namespace timeline {
class ActionTimeline;
}
}  // namespace mgstudio

namespace mg {

// Loads the studio's layout files (LayoutFormat.md) into node trees, and
// their action timelines through the action-timeline cache. Not reference
// counted: scripts may make loaders of their own; the shared one is never
// freed.
class CSLoader {
public:
    CSLoader() = default;
    ~CSLoader();

    static CSLoader* getInstance();
    // Resets the shared loader. The instance stays valid (scripts hold it).
    static void destroyInstance();
    // The tree of a layout file (".csb" files: none, there is no binary form).
    static Node* createNode(const std::string& fileName);
    // The same, calling callback with every node made.
    static Node* createNode(const std::string& fileName, const std::function<void(Ref*)>& callback);
    // A copy of the action timeline of a layout file.
    static mgstudio::timeline::ActionTimeline* createTimeline(const std::string& fileName);

    void init();
    void purge() {}

    // Records the file's folder as the JSON path when that is on.
    Node* createNodeFromJson(const std::string& fileName);
    Node* loadNodeWithFile(const std::string& fileName);
    Node* loadNodeWithContent(const std::string& content);
    // There is no binary form: these log a line and answer null.
    Node* createNodeWithFlatBuffersFile(const std::string& fileName);
    Node* createNodeWithFlatBuffersForSimulator(const std::string& fileName);

    void setRecordJsonPath(bool record) { _recordJsonPath = record; }
    bool isRecordJsonPath() const { return _recordJsonPath; }
    void setJsonPath(std::string jsonPath) { _jsonPath = std::move(jsonPath); }
    std::string getJsonPath() const { return _jsonPath; }

    // Binds a widget's callback to a function of the handler node by name.
    // No widget here calls callbacks by name: it binds nothing and answers false.
    bool bindCallback(const std::string& callbackName, const std::string& callbackType, ui::Widget* sender,
                      Node* handler);

private:
    Node* loadFile(const std::string& fileName, const std::function<void(Ref*)>& callback);

    bool _recordJsonPath = true;
    std::string _jsonPath;
};

}  // namespace mg
