#pragma once
#include <memory>
#include <string>
#include <vector>

namespace spine {

// A texture atlas file: its first line names the page image, each further
// line without ":" names a region; lines with ":" are a region's properties.
class Atlas {
public:
    // Null when the file cannot be read or names no page.
    static std::unique_ptr<Atlas> load(const std::string& path);

    std::string page;
    std::vector<std::string> regions;
};

}  // namespace spine
