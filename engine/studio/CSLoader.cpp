/*
 * Wraps LayoutReader for callers that go through a shared CSLoader. The static createNode reads a
 * layout file into a node tree on the shared instance, and createTimeline goes to the
 * action-timeline cache. The instance keeps a JSON path, which is the folder of the last file
 * loaded while recording is on.
 */
#include "engine/studio/CSLoader.h"

#include "engine/studio/LayoutReader.h"
#include "engine/studio/timeline/ActionTimelineCache.h"

namespace mg {

namespace {
CSLoader* s_shared = nullptr;
}

// A script can hand the shared loader to Lua's collection
// (tolua.takeownership); when that deletes it, the next call makes another.
CSLoader* CSLoader::getInstance() {
    if (!s_shared) s_shared = new CSLoader();
    return s_shared;
}

CSLoader::~CSLoader() {
    if (s_shared == this) s_shared = nullptr;
}

// Makes the shared loader if there is none, then turns its recording back on and empties its JSON
// path.
void CSLoader::destroyInstance() { getInstance()->init(); }

Node* CSLoader::createNode(const std::string& fileName) { return createNode(fileName, nullptr); }

Node* CSLoader::createNode(const std::string& fileName, const std::function<void(Ref*)>& callback) {
    // A ".csb" name is refused before the shared loader is touched, so the JSON path stays as it
    // was.
    if (mgstudio::LayoutReader::isBinary(fileName)) return mgstudio::LayoutReader::refuseBinary(fileName);
    return getInstance()->loadFile(fileName, callback);
}

mgstudio::timeline::ActionTimeline* CSLoader::createTimeline(const std::string& fileName) {
    return mgstudio::timeline::ActionTimelineCache::createAction(fileName);
}

void CSLoader::init() {
    _recordJsonPath = true;
    _jsonPath.clear();
}

Node* CSLoader::createNodeFromJson(const std::string& fileName) { return loadFile(fileName, nullptr); }

Node* CSLoader::loadFile(const std::string& fileName, const std::function<void(Ref*)>& callback) {
    // The folder keeps its trailing slash: "ui/main.json" gives "ui/". A name without a slash
    // gives npos + 1 = 0, which makes the path empty.
    _jsonPath = _recordJsonPath ? fileName.substr(0, fileName.find_last_of('/') + 1) : "";
    std::string text;
    if (!mgstudio::LayoutReader::readFile(fileName, &text)) return nullptr;
    return mgstudio::LayoutReader::readNodeTree(text, fileName, callback);
}

// Unlike createNodeFromJson, this leaves the JSON path as it is and passes no node callback.
Node* CSLoader::loadNodeWithFile(const std::string& fileName) {
    std::string text;
    if (!mgstudio::LayoutReader::readFile(fileName, &text)) return nullptr;
    return mgstudio::LayoutReader::readNodeTree(text, fileName);
}

Node* CSLoader::loadNodeWithContent(const std::string& content) {
    return mgstudio::LayoutReader::readNodeTree(content, "(content)");
}

Node* CSLoader::createNodeWithFlatBuffersFile(const std::string& fileName) {
    return mgstudio::LayoutReader::refuseBinary(fileName);
}

Node* CSLoader::createNodeWithFlatBuffersForSimulator(const std::string& fileName) {
    return mgstudio::LayoutReader::refuseBinary(fileName);
}

bool CSLoader::bindCallback(const std::string&, const std::string&, ui::Widget*, Node*) { return false; }

}  // namespace mg
