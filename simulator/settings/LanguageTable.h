#pragma once
#include <string>

#include <rapidjson/document.h>

// The menu texts of the file "lang": for each language name, an object that
// maps an English text to the text to show.
class LanguageTable {
public:
    // Created on first use, which loads the file.
    static LanguageTable* getInstance();

    LanguageTable() = default;

    // Loads the file on the first call only; a failed load is not repeated.
    void loadOnce();
    // The text for the key in that language, else the key itself.
    std::string translate(const std::string& language, const std::string& key) const;

private:
    bool _loaded = false;
    std::string _fileName = "lang";
    rapidjson::Document _document;
};
