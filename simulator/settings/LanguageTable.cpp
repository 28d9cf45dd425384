/*
 * Loads the optional "lang" JSON file once into a shared table and answers lookups by language
 * name and English key. Whenever the file, the language or the text is absent, the lookup falls
 * back to the key itself.
 */
#include "simulator/settings/LanguageTable.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "simulator/settings/JsonFile.h"

LanguageTable* LanguageTable::getInstance() {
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
    // The file search answers the bare name when it finds nothing; the file
    // is optional, so its absence says nothing.
    if (fullPath == _fileName && !files->isFileExist(fullPath)) return;
    // A parse failure is logged with a warning prefix and leaves the document null, so every
    // translate then returns its key.
    readJsonFile(_document, fullPath, "[WARNING]:\n");
}

std::string LanguageTable::translate(const std::string& language, const std::string& key) const {
    if (!_document.IsObject()) return key;
    auto texts = _document.FindMember(language.c_str());
    if (texts == _document.MemberEnd() || !texts->value.IsObject()) return key;
    auto text = texts->value.FindMember(key.c_str());
    if (text == texts->value.MemberEnd() || !text->value.IsString()) return key;
    return text->value.GetString();
}
