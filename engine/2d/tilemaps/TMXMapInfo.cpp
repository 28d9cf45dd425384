/*
 * Parses a tile map XML document with tinyxml2 into a TMXMapInfo. The create and init functions
 * settle the resource folder and hand the text to parseXMLString. That runs a fresh Parser, which
 * reads the <map> attributes first and then each tileset, layer and object group child in document
 * order, appending to the map's vectors and property maps without clearing them. Integer
 * attributes go through intAttribute with explicit bounds. Layer data is decoded from CSV, base64
 * (optionally compressed) or <tile> elements into a buffer sized from the layer's width and
 * height, and the first failing step aborts the parse.
 */
#include "engine/2d/tilemaps/TMXMapInfo.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/base/Base64.h"
#include "engine/base/Inflater.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace mg {

namespace {
using tinyxml2::XMLElement;

// Keeps the trailing slash: "maps/town.tmx" gives "maps/", and a name with no slash gives an empty
// folder.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// An absent attribute reads as an empty string.
std::string text(const XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

// A whole number attribute within [low, high]; absent gives fallback.
bool intAttribute(const XMLElement* element, const char* name, int low, int high, int fallback, int* out) {
    *out = fallback;
    // An absent attribute is not an error: the fallback already written to out stands.
    if (!element->Attribute(name)) return true;
    // A non-number, or a number outside the inclusive range [low, high], is logged and fails the
    // whole read.
    if (element->QueryIntAttribute(name, out) != tinyxml2::XML_SUCCESS || *out < low || *out > high) {
        log("TMX: attribute '%s' of <%s> out of range", name, element->Name());
        return false;
    }
    return true;
}

float floatAttribute(const XMLElement* element, const char* name) {
    // An absent or unparsable attribute reads as 0.
    const float value = element->FloatAttribute(name, 0.0f);
    // value == value is false only for NaN, so NaN and magnitudes of 1e9 or more, infinities
    // included, come back as 0.
    return value == value && value > -1e9f && value < 1e9f ? value : 0.0f;
}

// The <property> children of a <properties> child.
ValueMap readProperties(const XMLElement* owner) {
    ValueMap properties;
    const XMLElement* list = owner->FirstChildElement("properties");
    for (const XMLElement* p = list ? list->FirstChildElement("property") : nullptr; p;
         p = p->NextSiblingElement("property")) {
        // The value attribute wins over the element's text, and a property with neither is an
        // empty string. A later property with the same name overwrites an earlier one.
        const char* value = p->Attribute("value");
        properties[text(p, "name")] = Value(value ? value : (p->GetText() ? p->GetText() : ""));
    }
    return properties;
}

// Fills tiles, already sized to width x height, with decimal ids separated by optional commas and
// whitespace. It fails on a non-number, an overflowing number or more numbers than slots. It
// succeeds only when exactly tiles.size() numbers were read; "1, 2,\n3,4," fills four slots.
bool decodeCsv(const char* data, std::vector<uint32_t>& tiles) {
    size_t count = 0;
    for (const char* p = data; *p;) {
        while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t') ++p;
        if (!*p) break;
        char* end = nullptr;
        errno = 0;
        const unsigned long gid = std::strtoul(p, &end, 10);
        // errno was cleared just above so that an out-of-range strtoul can be detected. The
        // explicit 0xffffffff test matters where unsigned long is wider than 32 bits.
        if (end == p || errno || gid > 0xffffffffUL || count >= tiles.size()) return false;
        tiles[count++] = static_cast<uint32_t>(gid);
        p = end;
        while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t') ++p;
        if (*p == ',') ++p;
    }
    return count == tiles.size();
}

// Each tile is four bytes, so a 10 x 10 layer expects exactly 400 bytes after decoding and, when
// compressed, after inflating.
bool decodeBase64(const char* data, bool compressed, std::vector<uint32_t>& tiles) {
    const size_t expected = tiles.size() * 4;
    std::vector<unsigned char> packed, bytes;
    // The size passed on is the exact tile byte count for raw data, and that count plus 1 MiB when
    // the data is still compressed.
    if (!Base64::decode(data, std::strlen(data), packed, compressed ? expected + (1u << 20) : expected)) return false;
    if (compressed && !Inflater::inflate(packed.data(), packed.size(), bytes, expected)) return false;
    const std::vector<unsigned char>& raw = compressed ? bytes : packed;
    // Any other size fails, so short or long data never partly fills the layer.
    if (raw.size() != expected) return false;
    for (size_t i = 0; i < tiles.size(); ++i)
        tiles[i] = raw[4 * i] | raw[4 * i + 1] << 8 | raw[4 * i + 2] << 16 | static_cast<uint32_t>(raw[4 * i + 3]) << 24;
    return true;
}
}  // namespace

// Reads one map document into a TMXMapInfo.
class TMXMapInfo::Parser {
public:
    explicit Parser(TMXMapInfo* map) : _map(map) {}

    // A failing reader stops the loop and returns false, but whatever earlier readers already
    // appended to the map stays there.
    bool parse(const std::string& xml) {
        tinyxml2::XMLDocument document;
        if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
            log("TMX: the map is no XML document");
            return false;
        }
        const XMLElement* root = document.RootElement();
        if (!root || std::strcmp(root->Name(), "map") != 0) {
            log("TMX: no <map> element");
            return false;
        }
        // The <map> attributes must be read before the children, because tilesets take the map's
        // tile size as their default and object groups use the map's pixel height.
        if (!readMap(root)) return false;
        // Elements other than tileset, layer and objectgroup are ignored.
        for (const XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const char* name = e->Name();
            bool ok = true;
            if (!std::strcmp(name, "tileset"))
                ok = readTileset(e);
            else if (!std::strcmp(name, "layer"))
                ok = readLayer(e);
            else if (!std::strcmp(name, "objectgroup"))
                ok = readObjectGroup(e);
            if (!ok) return false;
        }
        // Only a successful parse resets the context to TMXPropertyNone; a failed one keeps
        // whatever the last reader set.
        _map->_parentElement = TMXPropertyNone;
        return true;
    }

private:
    bool readMap(const XMLElement* root) {
        const std::string orientation = text(root, "orientation");
        // A missing orientation counts as orthogonal. An unknown one is only logged and leaves the
        // orientation as it was.
        if (orientation == "orthogonal" || orientation.empty())
            _map->_orientation = TMXOrientationOrtho;
        else if (orientation == "isometric")
            _map->_orientation = TMXOrientationIso;
        else if (orientation == "hexagonal")
            _map->_orientation = TMXOrientationHex;
        else if (orientation == "staggered")
            _map->_orientation = TMXOrientationStaggered;
        else
            log("TMX: unsupported orientation '%s'", orientation.c_str());
        int width, height, tileWidth, tileHeight;
        // Absent sizes become 0, and each side must lie in 0..MAX_SIDE.
        if (!intAttribute(root, "width", 0, MAX_SIDE, 0, &width) ||
            !intAttribute(root, "height", 0, MAX_SIDE, 0, &height) ||
            !intAttribute(root, "tilewidth", 0, MAX_SIDE, 0, &tileWidth) ||
            !intAttribute(root, "tileheight", 0, MAX_SIDE, 0, &tileHeight))
            return false;
        _map->_mapSize = Size(static_cast<float>(width), static_cast<float>(height));
        _map->_tileSize = Size(static_cast<float>(tileWidth), static_cast<float>(tileHeight));
        _map->_parentElement = TMXPropertyMap;
        // Properties are merged into the existing map properties, so a second parse into the same
        // map overwrites same-named entries and keeps the rest.
        for (auto& entry : readProperties(root)) _map->_properties[entry.first] = entry.second;
        return true;
    }

    bool readTileset(const XMLElement* element) {
        int firstGid;
        // 0x1fffffff equals kTMXFlippedMask, the largest id that leaves the three flag bits clear.
        // An absent firstgid means 1.
        if (!intAttribute(element, "firstgid", 0, 0x1fffffff, 1, &firstGid)) return false;
        const std::string source = text(element, "source");
        // Declared outside the branch because element is repointed into this document below and
        // must stay valid until the function returns.
        tinyxml2::XMLDocument external;
        std::string folder = _map->_resources;
        if (!source.empty()) {
            // An external tileset file: its own images are found beside it.
            FileUtils* files = FileUtils::getInstance();
            // A relative source is taken relative to the map's folder.
            const std::string path = files->fullPathForFilename(files->isAbsolutePath(source) ? source
                                                                                             : folder + source);
            const std::string xml = files->getStringFromFile(path);
            if (external.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !external.RootElement() ||
                std::strcmp(external.RootElement()->Name(), "tileset") != 0) {
                log("TMX: tileset '%s' does not load", source.c_str());
                return false;
            }
            element = external.RootElement();
            // From here on, relative image paths resolve beside the tileset file, not beside the
            // map.
            folder = folderOf(path);
        }
        auto* tileset = new TMXTilesetInfo();
        tileset->autorelease();
        tileset->_firstGid = static_cast<uint32_t>(firstGid);
        tileset->_name = text(element, "name");
        int tileWidth, tileHeight;
        // Tile width and height default to the map's, which readMap has already set.
        if (!intAttribute(element, "tilewidth", 0, MAX_SIDE, static_cast<int>(_map->_tileSize.width), &tileWidth) ||
            !intAttribute(element, "tileheight", 0, MAX_SIDE, static_cast<int>(_map->_tileSize.height), &tileHeight) ||
            !intAttribute(element, "spacing", 0, MAX_SIDE, 0, &tileset->_spacing) ||
            !intAttribute(element, "margin", 0, MAX_SIDE, 0, &tileset->_margin))
            return false;
        tileset->_tileSize = Size(static_cast<float>(tileWidth), static_cast<float>(tileHeight));
        if (const XMLElement* image = element->FirstChildElement("image")) {
            const std::string file = text(image, "source");
            tileset->_sourceImage = FileUtils::getInstance()->isAbsolutePath(file) ? file : folder + file;
            int width, height;
            // Image sides have their own bound of 1 << 20 pixels.
            if (!intAttribute(image, "width", 0, 1 << 20, 0, &width) ||
                !intAttribute(image, "height", 0, 1 << 20, 0, &height))
                return false;
            tileset->_imageSize = Size(static_cast<float>(width), static_cast<float>(height));
        }
        _map->_parentElement = TMXPropertyTile;
        for (const XMLElement* tile = element->FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile")) {
            int id;
            // The bound keeps firstGid + id at or below 0x1fffffff: with firstGid 1, ids reach
            // 0x1ffffffe.
            if (!intAttribute(tile, "id", 0, 0x1fffffff - firstGid, 0, &id)) return false;
            _map->_parentGID = firstGid + id;
            // Properties are keyed by global id, so a repeated tile id replaces the earlier
            // properties.
            _map->_tileProperties[_map->_parentGID] = Value(readProperties(tile));
        }
        // The tileset is added only once every attribute has passed, so a failing tileset never
        // reaches the map.
        _map->_tilesets.pushBack(tileset);
        return true;
    }

    bool readLayer(const XMLElement* element) {
        auto* layer = new TMXLayerInfo();
        layer->autorelease();
        layer->_name = text(element, "name");
        int width, height, visible;
        if (!intAttribute(element, "width", 0, MAX_SIDE, 0, &width) ||
            !intAttribute(element, "height", 0, MAX_SIDE, 0, &height) ||
            !intAttribute(element, "visible", 0, 1, 1, &visible))
            return false;
        // The product is taken in long before any allocation: 2048 x 2048 is exactly MAX_TILES and
        // passes, while 2049 x 2048 fails.
        if (static_cast<long>(width) * height > TMXLayerInfo::MAX_TILES) {
            log("TMX: layer '%s' has too many tiles", layer->_name.c_str());
            return false;
        }
        layer->_layerSize = Size(static_cast<float>(width), static_cast<float>(height));
        layer->_visible = visible != 0;
        const float opacity = element->FloatAttribute("opacity", 1.0f);
        // Values outside 0..1, and NaN, mean fully opaque. 0.5 gives 127, because the cast
        // truncates 127.5.
        layer->_opacity = static_cast<unsigned char>(opacity >= 0.0f && opacity <= 1.0f ? 255.0f * opacity : 255.0f);
        layer->_offset = Vec2(floatAttribute(element, "offsetx"), floatAttribute(element, "offsety"));
        layer->setProperties(readProperties(element));
        _map->_parentElement = TMXPropertyLayer;
        // A layer without <data> keeps an empty tile vector.
        if (const XMLElement* data = element->FirstChildElement("data")) {
            // The buffer is zero-filled to width x height first; every decoder writes into these
            // slots in place and never grows them.
            layer->_tiles.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
            if (!readData(data, layer->_tiles)) {
                log("TMX: the tiles of layer '%s' do not decode to %d x %d", layer->_name.c_str(), width, height);
                return false;
            }
        }
        _map->_layers.pushBack(layer);
        return true;
    }

    // Also records the encoding in the map's layer attributes, so after several layers they
    // describe the last one read.
    bool readData(const XMLElement* data, std::vector<uint32_t>& tiles) {
        const std::string encoding = text(data, "encoding"), compression = text(data, "compression");
        const char* content = data->GetText() ? data->GetText() : "";
        if (encoding == "csv") {
            _map->_layerAttribs = TMXLayerAttribCSV;
            return decodeCsv(content, tiles);
        }
        if (encoding == "base64") {
            _map->_layerAttribs = TMXLayerAttribBase64;
            // zlib and gzip both go to the same inflate call; any other compression name fails.
            if (compression == "zlib")
                _map->_layerAttribs |= TMXLayerAttribZlib;
            else if (compression == "gzip")
                _map->_layerAttribs |= TMXLayerAttribGzip;
            else if (!compression.empty())
                return false;
            // An empty compression means plain base64 bytes.
            return decodeBase64(content, !compression.empty(), tiles);
        }
        if (!encoding.empty()) return false;
        _map->_layerAttribs = TMXLayerAttribNone;
        size_t count = 0;
        // Plain <tile> elements: a tile with no gid is 0 (empty), and more tiles than slots fails.
        // Fewer tiles leave the rest 0, unlike CSV and base64, which need the exact count.
        for (const XMLElement* tile = data->FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile")) {
            unsigned int gid = 0;
            if (count >= tiles.size() ||
                (tile->Attribute("gid") && tile->QueryUnsignedAttribute("gid", &gid) != tinyxml2::XML_SUCCESS))
                return false;
            tiles[count++] = gid;
        }
        return true;
    }

    bool readObjectGroup(const XMLElement* element) {
        auto* group = new TMXObjectGroup();
        group->autorelease();
        group->setGroupName(text(element, "name"));
        group->setPositionOffset(Vec2(floatAttribute(element, "offsetx"), floatAttribute(element, "offsety")));
        group->setProperties(readProperties(element));
        _map->_parentElement = TMXPropertyObjectGroup;
        // The map's height in pixels; 10 tiles of 32 give 320.
        const float mapHeight = _map->_mapSize.height * _map->_tileSize.height;
        for (const XMLElement* o = element->FirstChildElement("object"); o; o = o->NextSiblingElement("object")) {
            // Properties go in first, so a property named like an attribute (name, x and so on) is
            // overwritten by that attribute.
            ValueMap object = readProperties(o);
            object["name"] = Value(text(o, "name"));
            object["type"] = Value(text(o, "type"));
            object["id"] = Value(o->IntAttribute("id", 0));
            if (o->Attribute("gid")) object["gid"] = Value(static_cast<int>(o->UnsignedAttribute("gid", 0)));
            const float x = floatAttribute(o, "x"), y = floatAttribute(o, "y");
            const float width = floatAttribute(o, "width"), height = floatAttribute(o, "height");
            // y counts up from the bottom of the map.
            object["x"] = Value(x);
            // Turns the top-down y into a bottom-up y measured to the object's lower edge: with a
            // map height of 320, y 32 and height 64, the stored y is 224.
            object["y"] = Value(mapHeight - y - height);
            object["width"] = Value(width);
            object["height"] = Value(height);
            object["rotation"] = Value(floatAttribute(o, "rotation"));
            object["visible"] = Value(o->IntAttribute("visible", 1) != 0);
            // Only the first ellipse, polygon and polyline child of an object is looked at.
            if (o->FirstChildElement("ellipse")) object["ellipse"] = Value(true);
            if (const XMLElement* polygon = o->FirstChildElement("polygon"))
                object["points"] = Value(readPoints(polygon));
            if (const XMLElement* polyline = o->FirstChildElement("polyline"))
                object["polylinePoints"] = Value(readPoints(polyline));
            group->getObjects().push_back(Value(std::move(object)));
        }
        _map->_objectGroups.pushBack(group);
        return true;
    }

    // "x,y x,y ..." as a vector of {x, y} maps.
    static ValueVector readPoints(const XMLElement* element) {
        ValueVector points;
        const std::string list = text(element, "points");
        const char* p = list.c_str();
        // Parsing stops at the first malformed pair and keeps the pairs before it. "0,0 32,0
        // 32,32" gives three points, while "1,2,3,4" gives only {1, 2}, because pairs must be
        // separated by spaces, not commas.
        while (*p) {
            char* end = nullptr;
            const float x = std::strtof(p, &end);
            if (end == p || *end != ',') break;
            p = end + 1;
            const float y = std::strtof(p, &end);
            if (end == p) break;
            points.push_back(Value(ValueMap{{"x", Value(x)}, {"y", Value(y)}}));
            p = end;
            while (*p == ' ') ++p;
        }
        return points;
    }

    // Not owned: the Parser lives only inside parseXMLString and writes straight into this map.
    TMXMapInfo* _map;
};

TMXMapInfo* TMXMapInfo::create(const std::string& tmxFile) {
    return initAutoreleased(new TMXMapInfo(), [&](TMXMapInfo* map) { return map->initWithTMXFile(tmxFile); });
}

TMXMapInfo* TMXMapInfo::createWithXML(const std::string& tmxString, const std::string& resourcePath) {
    return initAutoreleased(new TMXMapInfo(),
                            [&](TMXMapInfo* map) { return map->initWithXML(tmxString, resourcePath); });
}

bool TMXMapInfo::initWithTMXFile(const std::string& tmxFile) {
    _TMXFileName = FileUtils::getInstance()->fullPathForFilename(tmxFile);
    // Resolving first means the resource folder is the folder of the file actually found, not of
    // the name as given.
    _resources = folderOf(_TMXFileName);
    return parseXMLFile(_TMXFileName);
}

bool TMXMapInfo::initWithXML(const std::string& tmxString, const std::string& resourcePath) {
    // Adds a missing slash so that folder + name joins correctly: "res" becomes "res/". An empty
    // path stays empty, and names are then used as they are.
    _resources = resourcePath.empty() || resourcePath.back() == '/' ? resourcePath : resourcePath + "/";
    return parseXMLString(tmxString);
}

bool TMXMapInfo::parseXMLFile(const std::string& xmlFilename) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(xmlFilename);
    // An empty resolved path or a missing file fails before anything is read.
    if (path.empty() || !files->isFileExist(path)) {
        log("TMX: no map file '%s'", xmlFilename.c_str());
        return false;
    }
    return parseXMLString(files->getStringFromFile(path));
}

// A new Parser is made per call, and the map is not cleared first, so repeated calls add layers,
// tilesets and groups to what is already there.
bool TMXMapInfo::parseXMLString(const std::string& xmlString) { return Parser(this).parse(xmlString); }

}  // namespace mg
