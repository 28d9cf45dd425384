#pragma once
#include <string>

#include <rapidjson/document.h>

// Parses the file into the document. A missing or empty file gives false
// silently; a parse error logs "<prefix>read json file <path> failed because
// of <reason>" and gives false with the document null.
bool readJsonFile(rapidjson::Document& document, const std::string& path, const char* logPrefix = "");
