/*
 * Parses an atlas file into an Atlas: the first line that is neither blank nor holds a colon names
 * the page, and each later such line names a region.
 */
#include "spine/Atlas.h"

#include <sstream>

#include "engine/platform/FileUtils.h"

namespace spine {

std::unique_ptr<Atlas> Atlas::load(const std::string& path) {
    const std::string text = mg::FileUtils::getInstance()->getStringFromFile(path);
    std::istringstream lines(text);
    auto atlas = std::make_unique<Atlas>();
    for (std::string line; std::getline(lines, line);) {
        // Strips the carriage return of a CRLF line so names match those of LF files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line.find(':') != std::string::npos) continue;
        if (atlas->page.empty())
            atlas->page = line;
        else
            atlas->regions.push_back(line);
    }
    if (atlas->page.empty()) return nullptr;
    return atlas;
}

}  // namespace spine
