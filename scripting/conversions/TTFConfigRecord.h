#pragma once
#include <string>

#include "engine/2d/labels/TTFConfig.h"

// A TrueType configuration together with the text its custom glyphs point
// at, as a script's table gives it: the configuration only points at that
// text, and the record keeps it for as long as the record lives. A copy
// keeps its own text and points at it, so no copy points into another
// record. Hands the engine the configuration (a const mg::TTFConfig&).
class TTFConfigRecord {
public:
    TTFConfigRecord() = default;
    // The configuration with a copy of its custom glyphs (none when it points at none).
    explicit TTFConfigRecord(const mg::TTFConfig& config);
    TTFConfigRecord(const TTFConfigRecord& other);
    TTFConfigRecord& operator=(const TTFConfigRecord& other);

    const mg::TTFConfig& config() const { return _config; }
    operator const mg::TTFConfig&() const { return _config; }

private:
    void pointAtGlyphs(bool any);

    mg::TTFConfig _config;
    std::string _glyphs;  // the text _config.customGlyphs points at, when it points at any
};
