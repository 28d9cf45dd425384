-- Tile maps: map text and files in every layer encoding, the records, core
-- and experimental layers and maps, every function once, damaged maps.
local S = mgtest.SELF
local typed = mgtest.typed
local dir = mgtest.tmpdir()
mgtest.addSearchPath(dir)
mgtest.writePng(dir .. "/tiles.png", 64, 32)  -- 4 x 2 tiles of 16 x 16
local scene = mgtest.runningScene()

local H, V, D = 0x80000000, 0x40000000, 0x20000000
local gids = {1, 2, 3, 7, 0, H + 5}  -- 3 x 2, row by row from the top
local function le32(list)
    local out = {}
    for _, g in ipairs(list) do
        out[#out + 1] = string.char(g % 256, math.floor(g / 256) % 256, math.floor(g / 65536) % 256,
            math.floor(g / 16777216) % 256)
    end
    return table.concat(out)
end
local bytes = le32(gids)
local tileXml = {}
for _, g in ipairs(gids) do tileXml[#tileXml + 1] = ('<tile gid="%d"/>'):format(g) end
local encodings = {
    {"csv", '<data encoding="csv">1,2,3,\n7,0,2147483653</data>', 16},
    {"xml", "<data>" .. table.concat(tileXml) .. "</data>", 1},
    {"base64", '<data encoding="base64">' .. mgtest.pack(bytes, "base64") .. "</data>", 2},
    {"zlib", '<data encoding="base64" compression="zlib">' .. mgtest.pack(mgtest.pack(bytes, "zlib"), "base64")
        .. "</data>", 2 + 8},
    {"gzip", '<data encoding="base64" compression="gzip">' .. mgtest.pack(mgtest.pack(bytes, "gzip"), "base64")
        .. "</data>", 2 + 4},
}

local function mapXml(data, orientation, layerSize)
    return ([[<?xml version="1.0"?>
<map version="1.0" orientation="%s" width="3" height="2" tilewidth="16" tileheight="16">
 <properties><property name="title" value="demo"/><property name="empty" value=""/></properties>
 <tileset firstgid="1" name="ground" tilewidth="16" tileheight="16">
  <image source="tiles.png" width="64" height="32"/>
  <tile id="6"><properties><property name="solid" value="yes"/></properties></tile>
 </tileset>
 <layer name="ground" %s><properties><property name="depth" value="2"/></properties>%s</layer>
 <objectgroup name="spawns" offsetx="4" offsety="5">
  <properties><property name="kind" value="enemy"/></properties>
  <object id="1" name="start" type="point" x="16" y="8"><properties><property name="hp" value="3"/></properties></object>
  <object id="2" name="zone" x="0" y="0" width="32" height="16"><polygon points="0,0 16,0 16,16"/></object>
 </objectgroup>
</map>]]):format(orientation or "orthogonal", layerSize or 'width="3" height="2"', data)
end

local function at(x, y) return {x = x, y = y} end

-- Every encoding reads back the same ids and flags, in both kinds of map.
for _, case in ipairs(encodings) do
    local name, xml = case[1], mapXml(case[2])
    local info = mg.TMXMapInfo:createWithXML(xml, dir)
    assert(info and info:getLayerAttribs() == case[3], name)
    for _, map in ipairs({mg.TMXTiledMap:createWithXML(xml, dir), mgexp.TMXTiledMap:createWithXML(xml, dir)}) do
        local layer = map:getLayer("ground")
        assert(layer, name)
        local g1, f1 = layer:getTileGIDAt(at(0, 0))
        local g4 = layer:getTileGIDAt(at(0, 1))
        local g6, f6 = layer:getTileGIDAt(at(2, 1), 0)
        assert(g1 == 1 and f1 == 0 and g4 == 7 and g6 == 5 and f6 == -2147483648, name)
    end
end
mgtest.writeFile(dir .. "/maps/level.tmx", mapXml(encodings[1][2]):gsub('source="tiles.png"', 'source="../tiles.png"'))
local map = mg.TMXTiledMap:create("maps/level.tmx")
local layer = map:getLayer("ground")
assert(tolua.type(map) == "mg.TMXTiledMap" and tolua.type(layer) == "mg.TMXLayer")
assert(map:getContentSize().width == 48 and map:getContentSize().height == 32)

-- Positions per orientation.
for _, case in ipairs({{"orthogonal", 0, 16, 16}, {"isometric", 2, 24, 8}, {"hexagonal", 1, 12, 8}}) do
    local m = mg.TMXTiledMap:createWithXML(mapXml(encodings[1][2], case[1]), dir)
    local p = m:getLayer("ground"):getPositionAt(at(1, 0))
    assert(m:getMapOrientation() == case[2] and p.x == case[3] and p.y == case[4], case[1])
    local q = mgexp.TMXTiledMap:createWithXML(mapXml(encodings[1][2], case[1]), dir):getLayer("ground")
    assert(q:getPositionAt(at(1, 0)).x == case[3], case[1])
end

-- Properties, tile properties and objects.
assert(map:getProperty("title") == "demo" and map:getProperty("empty") == "" and map:getProperty("none") == nil)
assert(layer:getProperty("depth") == "2" and layer:getProperty("none") == nil)
assert(map:getPropertiesForGID(7).solid == "yes" and map:getPropertiesForGID(8) == nil)
local group = map:getObjectGroup("spawns")
assert(group:getGroupName() == "spawns" and group:getPositionOffset().y == 5 and group:getProperty("kind") == "enemy")
local start = group:getObject("start")
assert(start.hp == "3" and start.x == 16 and start.y == 24 and start.type == "point" and start.id == 1)
assert(group:getObjects()[2].points[3].y == 16 and next(group:getObject("nobody")) == nil)
assert(group:getProperty("none") == nil)
local info = mg.TMXMapInfo:create("maps/level.tmx")
assert(info:getTileProperties()["7"].solid == "yes" and info:getTileProperties()[7] == nil)

-- Tiles changed with and without flags; sprites made on demand.
local sprite = layer:getTileAt(at(0, 1))
local rect = sprite:getTextureRect()
assert(tolua.type(sprite) == "mg.Sprite" and rect.x == 32 and rect.y == 16 and rect.width == 16)
assert(rawequal(layer:getTileAt(at(0, 1)), sprite) and layer:getTileAt(at(1, 1)) == nil)
assert(layer:getTileAt(at(2, 1)):isFlippedX())
layer:setTileGID(3, at(1, 1))
assert(select(2, layer:getTileGIDAt(at(1, 1), 0)) == 0 and layer:getTileGIDAt(at(1, 1)) == 3)
layer:setTileGID(4, at(1, 1), V)
local g, f = layer:getTileGIDAt(at(1, 1), 0)
assert(g == 4 and f == V)
layer:setTileGID(2 ^ 32 - 1, at(1, 1))
g, f = layer:getTileGIDAt(at(1, 1), 0)
assert(g == 0x1fffffff and f == -0x20000000)
layer:setTileGID(2, at(0, 1), -1)
g, f = layer:getTileGIDAt(at(0, 1), 0)
assert(g == 2 and f == -0x20000000 and sprite:getTextureRect().x == 16 and sprite:isFlippedY())
local children = layer:getChildrenCount()
layer:removeTileAt(at(0, 1))
assert(layer:getTileGIDAt(at(0, 1)) == 0 and layer:getChildrenCount() == children - 1)
mgtest.clearLog()
assert(layer:getTileGIDAt(at(3, 0)) == 0 and layer:getTileGIDAt(at(-1, 0)) == 0 and #mgtest.lines() == 2)
layer:setTiles({1.9, -1})
g, f = layer:getTileGIDAt(at(1, 0), 0)
assert(layer:getTileGIDAt(at(0, 0)) == 1 and g == 0x1fffffff and f == -0x20000000)
assert(layer:getTileGIDAt(at(2, 1)) == 0, "a short table leaves the other tiles empty")
local xlayer = mgexp.TMXTiledMap:createWithXML(mapXml(encodings[1][2]), dir):getLayer("ground")
xlayer:setTileGID(-1, at(0, 0))
g, f = xlayer:getTileGIDAt(at(0, 0), 0)
assert(g == 0x1fffffff and f == -0x20000000 and tolua.type(xlayer:getTileAt(at(0, 0))) == "mg.Sprite")

-- Damaged maps answer nil (a layer whose image is missing is left out).
local long = {}
for i = 1, 7 do long[i] = "1" end
for _, xml in ipairs({
    mapXml(encodings[1][2]):sub(1, 200),
    mapXml('<data encoding="base64">' .. mgtest.pack(le32({1, 2, 3, 4}), "base64") .. "</data>"),
    mapXml('<data encoding="base64" compression="zlib">' .. mgtest.pack("\120\156garbage", "base64") .. "</data>"),
    mapXml('<data encoding="base64" compression="zlib">'
        .. mgtest.pack(mgtest.pack(bytes, "zlib"):sub(1, 10), "base64") .. "</data>"),
    mapXml('<data encoding="base64" compression="lz">AAAA</data>'),
    mapXml('<data encoding="base64">@@@@</data>'),
    mapXml('<data encoding="csv">' .. table.concat(long, ",") .. "</data>"),
    mapXml('<data encoding="csv">1,2,x,4,5,6</data>'),
    mapXml('<data encoding="csv">1,2,3</data>'),
    mapXml(encodings[2][2], nil, 'width="65536" height="65536"'),
    mapXml(encodings[2][2], nil, 'width="-3" height="2"'),
    mapXml(encodings[1][2]):gsub('width="3" height="2" tilewidth', 'width="99999999" height="2" tilewidth'),
    "<notamap/>", "",
}) do
    assert(mg.TMXTiledMap:createWithXML(xml, dir) == nil and mgexp.TMXTiledMap:createWithXML(xml, dir) == nil)
    assert(mg.TMXMapInfo:createWithXML(xml, dir) == nil)
end
local noImage = mg.TMXTiledMap:createWithXML(mapXml(encodings[1][2]):gsub("tiles.png", "missing.png"), dir)
assert(noImage and noImage:getLayer("ground") == nil and noImage:getObjectGroup("spawns"))
assert(mg.TMXTiledMap:create("missing.tmx") == nil and mg.TMXMapInfo:create("missing.tmx") == nil)

-- The records, each function once.
local ts = info:getTilesets()[1]
local li = info:getLayers()[1]
mgtest.callEach(mg.TMXObjectGroup:new(), "mg.TMXObjectGroup", {
    {"setPositionOffset", args = {at(1, 2)}, result = S},
    {"getPositionOffset", result = function(r) return r.x == 1 and r.y == 2 end},
    {"setGroupName", args = {"g"}, result = S},
    {"getGroupName", result = "g"},
    {"setProperties", args = {{a = 1, b = {c = true}}}, result = S},
    {"getProperty", args = {"a"}, result = 1},
    {"getProperties", result = function(r, s) return r.b.c and r ~= s:getProperties() end},
    {"setObjects", args = {{{name = "o", x = 1}}}, result = S},
    {"getObjects", result = function(r) return r[1].name == "o" end},
    {"getObject", args = {"o"}, result = function(r) return r.x == 1 end},
    {"new", on = mg.TMXObjectGroup, result = typed("mg.TMXObjectGroup"), label = "TMXObjectGroup", expects = 0},
})
mgtest.callEach(mg.TMXLayerInfo:new(), "mg.TMXLayerInfo", {
    {"setProperties", args = {{k = "v"}}, result = S},
    {"getProperties", result = function(r) return r.k == "v" end},
    {"new", on = mg.TMXLayerInfo, result = typed("mg.TMXLayerInfo"), label = "TMXLayerInfo", expects = 0},
})
mgtest.callEach(ts, "mg.TMXTilesetInfo", {
    {"getRectForGID", args = {6 + H}, result = function(r) return r.x == 16 and r.y == 16 and r.height == 16 end},
    {"new", on = mg.TMXTilesetInfo, result = typed("mg.TMXTilesetInfo"), label = "TMXTilesetInfo", expects = 0},
})
assert(mg.TMXTilesetInfo:new():getRectForGID(2 ^ 32 - 1).width == 0)
local blank = mg.TMXMapInfo:new()
assert(blank.retain == nil and mg.TMXObjectGroup:new().retain == mg.Ref.retain)
mgtest.callEach(blank, "mg.TMXMapInfo", {
    {"setObjectGroups", args = {{group, "x", mg.TMXLayerInfo:new()}}, result = S},
    {"getObjectGroups", result = function(r) return #r == 1 and rawequal(r[1], group) end},
    {"setLayers", args = {{li, li}}, result = S},
    {"getLayers", result = function(r) return #r == 2 and rawequal(r[2], li) end},
    {"setTilesets", args = {{ts}}, result = S},
    {"getTilesets", result = function(r) return #r == 1 end},
    {"setTileSize", args = {{width = 8, height = 4}}, result = S},
    {"getTileSize", result = function(r) return r.width == 8 and r.height == 4 end},
    {"setMapSize", args = {{width = 3, height = 1}}, result = S},
    {"getMapSize", result = function(r) return r.width == 3 end},
    {"setOrientation", args = {2}, result = S},
    {"getOrientation", result = 2},
    {"setStoringCharacters", args = {true}, result = S},
    {"isStoringCharacters", result = true},
    {"setParentElement", args = {3}, result = S},
    {"getParentElement", result = 3},
    {"setParentGID", args = {9}, result = S},
    {"getParentGID", result = 9},
    {"setLayerAttribs", args = {16}, result = S},
    {"getLayerAttribs", result = 16},
    {"setTMXFileName", args = {"a.tmx"}, result = S},
    {"getTMXFileName", result = "a.tmx"},
    {"setCurrentString", args = {"text"}, result = S},
    {"getCurrentString", result = "text"},
    {"setProperties", args = {{p = 1}}, result = S},
    {"getProperties", result = function(r) return r.p == 1 end},
    {"setTileProperties", args = {{["7"] = {a = 1}, [12] = {b = 2}, x = {c = 3}}}, result = S},
    {"getTileProperties", result = function(r) return r["7"].a == 1 and r["12"].b == 2 and r["0"].c == 3 end},
    {"parseXMLString", args = {mapXml(encodings[3][2])}, result = true},
    {"parseXMLFile", args = {"maps/level.tmx"}, result = true},
    {"initWithXML", args = {mapXml(encodings[4][2]), dir}, result = true},
    {"initWithTMXFile", args = {"missing.tmx"}, result = false},
    {"create", on = mg.TMXMapInfo, args = {"maps/level.tmx"}, result = typed("mg.TMXMapInfo"), kind = "static"},
    {"createWithXML", on = mg.TMXMapInfo, args = {"<map/>", ""}, result = typed("mg.TMXMapInfo"), kind = "static"},
    {"new", on = mg.TMXMapInfo, result = typed("mg.TMXMapInfo"), label = "TMXMapInfo", expects = 0},
})

-- Layers and maps, each function once, in both modules.
for _, kind in ipairs({"mg", "mgexp"}) do
    local M = _G[kind]
    local m = M.TMXTiledMap:create("maps/level.tmx")
    local l = m:getLayer("ground")
    assert(tolua.type(l) == kind .. ".TMXLayer")
    local rows = {
        {"getPositionAt", args = {at(0, 0)}, result = function(r) return r.x == 0 and r.y == 16 end},
        {"setLayerOrientation", args = {2}, result = S},
        {"getLayerOrientation", result = 2},
        {"getLayerSize", result = function(r) return r.width == 3 and r.height == 2 end},
        {"setMapTileSize", args = {{width = 8, height = 8}}, result = S},
        {"getMapTileSize", result = function(r) return r.width == 8 end},
        {"setProperties", args = {{n = 5}}, result = S},
        {"getProperty", args = {"n"}, result = 5},
        {"getProperties", result = function(r) return r.n == 5 end},
        {"setLayerName", args = {"renamed"}, result = S},
        {"getLayerName", result = "renamed"},
        {"removeTileAt", args = {at(0, 0)}, result = S},
        {"setupTiles", result = function(r, s) return r == s and s:getContentSize().width == 24 end},
        {"setTileGID", args = {3, at(0, 0), H}, result = S, expects = 2},
        {"setLayerSize", args = {{width = 4, height = 2}}, result = function(r, s)
            return r == s and s:getTileGIDAt(at(0, 0)) == 3 and s:getTileGIDAt(at(3, 1)) == 0 end},
        {"setTileSet", args = {ts}, result = S},
        {"getTileSet", result = function(r) return rawequal(r, ts) end},
        {"getTileAt", args = {at(1, 0)}, result = typed("mg.Sprite")},
        {"create", on = M.TMXLayer, args = {ts, li, info}, result = typed(kind .. ".TMXLayer"), kind = "static"},
        {"new", on = M.TMXLayer, result = typed(kind .. ".TMXLayer"), label = "TMXLayer", expects = 0},
    }
    if kind == "mg" then
        rows[#rows + 1] = {"initWithTilesetInfo", args = {ts, li, info}, result = true}
        rows[#rows + 1] = {"releaseMap", result = function(r, s) return r == s and s:getTileGIDAt(at(0, 0)) == 0 end}
    else
        rows[#rows + 1] = {"setupTileSprite", args = {mg.Sprite:create("tiles.png"), at(1, 1), H + 2},
            result = S}
    end
    mgtest.callEach(l, kind .. ".TMXLayer", rows)
    local maprows = {
        {"setObjectGroups", args = {{group}}, result = S},
        {"getObjectGroups", result = function(r) return #r == 1 end},
        {"getObjectGroup", args = {"spawns"}, result = function(r) return rawequal(r, group) end},
        {"setMapSize", args = {{width = 5, height = 6}}, result = S},
        {"getMapSize", result = function(r) return r.width == 5 end},
        {"setTileSize", args = {{width = 2, height = 2}}, result = S},
        {"getTileSize", result = function(r) return r.height == 2 end},
        {"setProperties", args = {{q = "r"}}, result = S},
        {"getProperty", args = {"q"}, result = "r"},
        {"getProperties", result = function(r, s) return r.q == "r" and r ~= s:getProperties() end},
        {"getLayer", args = {"nothing"}, result = function(r) return r == nil end},
        {"setMapOrientation", args = {1}, result = S},
        {"getMapOrientation", result = 1},
        {"create", on = M.TMXTiledMap, args = {"missing.tmx"}, result = function(r) return r == nil end,
         kind = "static"},
        {"createWithXML", on = M.TMXTiledMap, args = {mapXml(encodings[2][2]), dir},
         result = typed(kind .. ".TMXTiledMap"), kind = "static"},
    }
    if kind == "mgexp" then
        maprows[#maprows + 1] = {"getPropertiesForGID", args = {7}, result = function(r) return r.solid == "yes" end}
    end
    mgtest.callEach(m, kind .. ".TMXTiledMap", maprows)
end

-- The two layer kinds are unrelated in Lua.
local exLayer = mgexp.TMXTiledMap:create("maps/level.tmx"):getLayer("ground")
mgtest.fails("error in function 'lua_mg_experimental_TMXLayer_getTileGIDAt'.\n     argument #1 is 'mg.TMXLayer'; "
    .. "'mgexp.TMXLayer' expected.\n", exLayer.getTileGIDAt, layer, at(0, 0))
assert(pcall(exLayer.setVisible, exLayer, true) and not pcall(mg.SpriteBatchNode.getTexture, exLayer))

mgtest.failures({
    {"mg.TMXLayer:setTileGID has wrong number of arguments: 1, was expecting 2 \n", layer.setTileGID, layer, 1},
    {"mg.TMXLayer:setTileGID has wrong number of arguments: 2, was expecting 2 \n", layer.setTileGID, layer, "x",
     at(0, 0), log = 1},
    {"mg.TMXLayer:setTileGID has wrong number of arguments: 3, was expecting 2 \n", layer.setTileGID, layer, 1,
     at(0, 0), {}, log = 1},
    {"mgexp.TMXLayer:setTileGID has wrong number of arguments: 1, was expecting 2 \n", exLayer.setTileGID, exLayer,
     1},
    {"mg.TMXLayer:create has wrong number of arguments: 2, was expecting 3\n ", mg.TMXLayer.create, mg.TMXLayer, ts,
     li},
    {"invalid arguments in function 'lua_mg_TMXLayer_create'", mg.TMXLayer.create, mg.TMXLayer, ts, 5, info},
    {"mg.TMXTiledMap:create has wrong number of arguments: 0, was expecting 1\n ", mg.TMXTiledMap.create,
     mg.TMXTiledMap},
    {"mg.TMXMapInfo:initWithXML has wrong number of arguments: 1, was expecting 2 \n", blank.initWithXML, blank, "x"},
    {"invalid arguments in function 'lua_mg_TMXMapInfo_setLayers'", blank.setLayers, blank, 5},
    {"invalid arguments in function 'lua_mg_TMXTiledMap_setProperties'", map.setProperties, map, 5, log = 1},
    {"mgexp.TMXLayer:getProperties has wrong number of arguments: 1, was expecting 0 \n", exLayer.getProperties,
     exLayer, 1},
    {"mgexp.TMXLayer:setupTileSprite has wrong number of arguments: 2, was expecting 3 \n", exLayer.setupTileSprite,
     exLayer, nil, at(0, 0)},
    {"invalid arguments in function 'lua_mg_experimental_TMXTiledMap_getPropertiesForGID'",
     mgexp.TMXTiledMap.getPropertiesForGID, mgexp.TMXTiledMap:create("maps/level.tmx"), "x", log = 1},
    {"mg.TMXLayer:getTileGIDAt has wrong number of arguments: 0, was expecting 1 \n", layer.getTileGIDAt, layer},
    {"mgexp.TMXLayer:getTileGIDAt has wrong number of arguments: 0, was expecting 1 \n", exLayer.getTileGIDAt,
     exLayer},
    {"mg.TMXLayer:setTiles has wrong number of arguments: 0, was expecting 1 \n", layer.setTiles, layer},
    {"Table's len equal 0", layer.setTiles, layer, {}},
    {"mg.TMXTiledMap:getPropertiesForGID has wrong number of arguments: 2, was expecting 1 \n",
     map.getPropertiesForGID, map, 1, 2},
    {"mgexp.TMXLayer:TMXLayer has wrong number of arguments: -1, was expecting 0 \n", mgexp.TMXLayer.new},
})
mgtest.fails("error in function 'lua_mg_TMXLayer_setTiles'.\n     argument #2 is 'number'; 'table' expected.\n",
    layer.setTiles, layer, 5)
scene:addChild(map)
mgtest.step(1)
