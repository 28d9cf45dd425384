/*
 * Reads a file through the engine's file utilities and parses it as JSON into the caller's
 * document. A parse failure is logged with a prefix the caller chooses.
 */
#include "simulator/settings/JsonFile.h"

#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

bool readJsonFile(rapidjson::Document& document, const std::string& path, const char* logPrefix) {
    const std::string content = mg::FileUtils::getInstance()->getStringFromFile(path);
    if (content.empty()) return false;
    // Iterative parsing: deep nesting in a file cannot exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(content.c_str(), content.size());
    if (!document.HasParseError()) return true;
    mg::log("%sread json file %s failed because of %s", logPrefix, path.c_str(),
            rapidjson::GetParseError_En(document.GetParseError()));
    // The document is nulled, so a caller that tests IsObject gets false.
    document.SetNull();
    return false;
}
