/*
 * Reads a bitmap font's text description one line at a time and keeps three things: the line
 * height from the common line, the first page's image name and each character's advance by code.
 * field pulls one key=value pair out of a line, and startsWith picks the kind of line. parse adds
 * to what the object already holds.
 */
#include "engine/2d/labels/BMFontConfiguration.h"

#include <cstdlib>
#include <sstream>

namespace mg {
namespace {

// The value of key= on a line: a number, or a quoted text; empty when absent.
std::string field(const std::string& line, const char* key) {
    // The leading space means only whole keys match, so asking for "advance" does not find
    // "xadvance=12".
    const std::string pattern = std::string(" ") + key + "=";
    const size_t at = line.find(pattern);
    if (at == std::string::npos) return "";
    size_t start = at + pattern.size();
    // A quoted value runs to the next quote, so file="my font.png" keeps its space. With no
    // closing quote the field comes back empty.
    if (start < line.size() && line[start] == '"') {
        const size_t end = line.find('"', start + 1);
        return end == std::string::npos ? "" : line.substr(start + 1, end - start - 1);
    }
    // An unquoted value stops at a space, tab or carriage return, so a CRLF line end is not taken
    // into the value.
    const size_t end = line.find_first_of(" \t\r", start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool startsWith(const std::string& line, const char* word) {
    // The trailing space keeps the "chars count=..." line from counting as a "char" line.
    const std::string w = std::string(word) + " ";
    return line.compare(0, w.size(), w) == 0;
}

}  // namespace

bool BMFontConfiguration::parse(const std::string& description) {
    std::istringstream lines(description);
    std::string line;
    bool common = false;
    while (std::getline(lines, line)) {
        if (startsWith(line, "common")) {
            _lineHeight = std::strtof(field(line, "lineHeight").c_str(), nullptr);
            // A later common line overrides an earlier one, and only a positive height makes the
            // parse succeed.
            common = _lineHeight > 0.0f;
        } else if (startsWith(line, "page") && _atlasName.empty()) {
            _atlasName = field(line, "file");
        } else if (startsWith(line, "char")) {
            const std::string id = field(line, "id");
            if (id.empty()) continue;
            // A non-numeric id reads as 0. Codes past U+10FFFF are skipped, a repeated id keeps
            // its last advance, and a missing xadvance reads as 0.
            const unsigned long code = std::strtoul(id.c_str(), nullptr, 10);
            if (code > 0x10FFFF) continue;
            _advances[static_cast<char32_t>(code)] = std::strtof(field(line, "xadvance").c_str(), nullptr);
        }
    }
    return common;
}

float BMFontConfiguration::advanceOf(char32_t code) const {
    const auto it = _advances.find(code);
    return it == _advances.end() ? 0.0f : it->second;
}

}  // namespace mg
