/*
 * A lazily made singleton that loads a JSON file of translations once. translate looks up the
 * language's object, then the key's string in it, and answers the key itself whenever the file,
 * the language or the string is missing.
 */
#include "simulator/LanguageTable.h"

#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

LanguageTable* LanguageTable::getInstance() {
    // A function-local static is initialized only once, so loadOnce runs at most once for the
    // program.
    static LanguageTable* instance = [] {
        auto* table = new LanguageTable();
        table->loadOnce();
        return table;
    }();
    return instance;
}

void LanguageTable::loadOnce() {
    if (_loaded) return;
    _loaded = true;

    auto* files = mg::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(_fileName);
    // The file search answers the bare name when it finds nothing.
    if (fullPath == _fileName && !files->isFileExist(fullPath)) {
        mg::log("[WARNING]:\nnot find %s", _fileName.c_str());
        return;
    }
    const std::string content = files->getStringFromFile(fullPath);
    if (content.empty()) return;
    // The iterative flag lets rapidjson parse without recursion, so deep nesting cannot exhaust
    // the stack.
    _document.Parse<rapidjson::kParseIterativeFlag>(content.c_str(), content.size());
    if (_document.HasParseError()) {
        mg::log("[WARNING]:\nread json file %s failed because of %s", fullPath.c_str(),
                rapidjson::GetParseError_En(_document.GetParseError()));
        // A null document makes translate fall back to the key for every lookup.
        _document.SetNull();
    }
}

// With {"zh": {"File": "文件"}}, translate("zh", "File") answers "文件", and translate("en", "File")
// answers "File".
std::string LanguageTable::translate(const std::string& language, const std::string& key) const {
    if (!_document.IsObject()) return key;
    auto texts = _document.FindMember(language.c_str());
    if (texts == _document.MemberEnd() || !texts->value.IsObject()) return key;
    auto text = texts->value.FindMember(key.c_str());
    if (text == texts->value.MemberEnd() || !text->value.IsString()) return key;
    return text->value.GetString();
}
