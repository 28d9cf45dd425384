/*
 * Builds the global "mgtest" table for test scripts. Its C functions step the director's frames,
 * read and clear the captured log, count handler objects and heap bytes, create temporary folders
 * and call the script engine's loaders. Others produce test data: enciphered chunks, zip archives,
 * deflated or base64 bytes, PNG pictures and tones. A Lua chunk then adds helpers built on these
 * functions, and the binding, engine and network kits follow. Folders made by tmpdir are kept in a
 * list that removeTempDirs deletes and clears.
 */
#include "tests/runner/TestKit.h"

#include <ftw.h>
#include <malloc.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Base64.h"
#include "engine/runtime/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "scripting/core/ScriptLaunch.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/xxtea.h"
#include "tests/runner/BindingTestKit.h"
#include "tests/runner/EngineKit.h"
#include "tests/runner/NetworkKit.h"
#include "tests/runner/SoundWriter.h"
#include "tests/runner/ZipWriter.h"

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's count of the bytes in use (its runtime has it; the
// compiler ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace mgtest {
namespace {

// Each folder created by tmpdir, kept until removeTempDirs removes it.
std::vector<std::string> g_tempDirs;

mg::LuaEngine* engine() { return mg::LuaEngine::getInstance(); }

// mgtest.step([frames]): runs the director's main loop.
int step(lua_State* L) {
    // The count defaults to one frame; zero or a negative count runs none.
    const lua_Integer frames = luaL_optinteger(L, 1, 1);
    for (lua_Integer i = 0; i < frames; ++i) mg::Director::getInstance()->mainLoop();
    return 0;
}

// mgtest.lines(): the captured log lines, oldest first.
int lines(lua_State* L) {
    const auto& captured = mg::logsink::lines();
    // The table is sized for all lines up front and filled at indices 1..n.
    lua_createtable(L, static_cast<int>(captured.size()), 0);
    int i = 1;
    for (const auto& line : captured) {
        lua_pushlstring(L, line.data(), line.size());
        lua_rawseti(L, -2, i++);
    }
    return 1;
}

// mgtest.handlerObjects(): how many objects the handler registry holds.
int handlerObjects(lua_State* L) {
    lua_pushinteger(L, static_cast<lua_Integer>(mg::ScriptHandlerMgr::getInstance()->objectCount()));
    return 1;
}

// mgtest.heapBytes(): the bytes of the C heap's blocks in use (Lua's own
// heap is not among them): the allocator's count, also under the
// address sanitizer, whose freed blocks wait in its quarantine uncounted.
int heapBytes(lua_State* L) {
#ifdef __SANITIZE_ADDRESS__
    const size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // The bytes handed out from the heap arenas plus those in separately mapped large blocks.
    const size_t bytes = info.uordblks + info.hblkhd;
#endif
    lua_pushnumber(L, static_cast<lua_Number>(bytes));
    return 1;
}

int clearLog(lua_State*) {
    // Empties the log that lines and count read, so a test can look only at what comes after.
    mg::logsink::clear();
    return 0;
}

// mgtest.tmpdir(): a new empty folder, removed when the file ends.
int tmpdir(lua_State* L) {
    const char* base = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp, giving "/tmp/mgtest.XXXXXX"; mkdtemp replaces
    // the six X's in place, so pattern then holds the real folder name.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/mgtest.XXXXXX";
    if (!mkdtemp(&pattern[0])) return luaL_error(L, "cannot create a temporary folder");
    g_tempDirs.push_back(pattern);
    lua_pushlstring(L, pattern.data(), pattern.size());
    return 1;
}

int setResourceRoot(lua_State* L) {
    mg::FileUtils::getInstance()->setDefaultResourceRootPath(luaL_checkstring(L, 1));
    return 0;
}

int addSearchPath(lua_State* L) {
    // The truth of the second argument is passed on as the flag; a missing argument gives false.
    mg::FileUtils::getInstance()->addSearchPath(luaL_checkstring(L, 1), lua_toboolean(L, 2));
    return 0;
}

int executeScriptFile(lua_State* L) {
    // Answers the engine's integer status unchanged.
    lua_pushinteger(L, engine()->executeScriptFile(luaL_checkstring(L, 1)));
    return 1;
}

int runScriptText(lua_State* L) {
    lua_pushinteger(L, engine()->runScriptText(luaL_checkstring(L, 1)));
    return 1;
}

int addScriptPath(lua_State* L) {
    engine()->addScriptPath(luaL_checkstring(L, 1));
    return 0;
}

int reloadScriptModule(lua_State* L) {
    lua_pushinteger(L, engine()->reloadScriptModule(lua_tostring(L, 1)));
    return 1;
}

int loadZipChunks(lua_State* L) {
    lua_pushboolean(L, engine()->getStack()->loadZipChunks(luaL_checkstring(L, 1)));
    return 1;
}

// mgtest.encipher(bytes [, key]): the signature and the enciphered bytes, with
// the host's script key unless another key is given.
int encipher(lua_State* L) {
    size_t length = 0;
    const char* data = luaL_checklstring(L, 1, &length);
    // The key's length is taken with strlen, so the key ends at its first zero byte.
    const char* key = luaL_optstring(L, 2, scriptKey());
    uint32_t outLength = 0;
    unsigned char* out = mg::encryptBuffer(reinterpret_cast<const unsigned char*>(data),
                                           static_cast<uint32_t>(length), reinterpret_cast<const unsigned char*>(key),
                                           static_cast<uint32_t>(std::strlen(key)), &outLength);
    // The signature comes first, followed by the enciphered bytes; the buffer from encryptBuffer
    // is released with free once it has been copied.
    std::string result = scriptSignature();
    result.append(reinterpret_cast<const char*>(out), outLength);
    std::free(out);
    lua_pushlstring(L, result.data(), result.size());
    return 1;
}

// mgtest.zip({{name, data [, deflate [, link]]}, ...}): the bytes of a zip
// archive; a link entry is a symbolic link to data.
int zip(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    ZipWriter writer;
    const int n = static_cast<int>(lua_objlen(L, 1));
    for (int i = 1; i <= n; ++i) {
        // After the four field reads the stack holds the entry table, then name at -4, data at -3,
        // the deflate flag at -2 and the link flag at -1; popping 5 removes them together with the
        // entry.
        lua_rawgeti(L, 1, i);
        luaL_checktype(L, -1, LUA_TTABLE);
        lua_rawgeti(L, -1, 1);
        lua_rawgeti(L, -2, 2);
        lua_rawgeti(L, -3, 3);
        lua_rawgeti(L, -4, 4);
        size_t size = 0;
        const char* name = luaL_checkstring(L, -4);
        const char* data = luaL_checklstring(L, -3, &size);
        // A missing third or fourth field reads as false.
        writer.add(name, std::string(data, size), lua_toboolean(L, -2), lua_toboolean(L, -1));
        lua_pop(L, 5);
    }
    const std::string bytes = writer.finish();
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

// mgtest.pack(data, "zlib" | "gzip" | "base64"): the bytes deflated in a
// zlib or gzip stream, or written as base64 text.
int pack(lua_State* L) {
    size_t size = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(luaL_checklstring(L, 1, &size));
    const std::string form = luaL_checkstring(L, 2);
    if (form == "base64") {
        const std::string text = mg::Base64::encode(data, size);
        lua_pushlstring(L, text.data(), text.size());
        return 1;
    }
    luaL_argcheck(L, form == "zlib" || form == "gzip", 2, "\"zlib\", \"gzip\" or \"base64\" expected");
    z_stream zs{};
    // Window bits of 15 give a zlib wrapper; adding 16 makes zlib write a gzip header and trailer
    // instead.
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, form == "gzip" ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return luaL_error(L, "pack: no deflater");
    // deflateBound gives the largest output this input can need, so a single deflate call with
    // Z_FINISH can finish the stream.
    std::vector<unsigned char> out(deflateBound(&zs, size));
    zs.next_in = const_cast<unsigned char*>(data);
    zs.avail_in = static_cast<uInt>(size);
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&zs, Z_FINISH);
    deflateEnd(&zs);
    if (status != Z_STREAM_END) return luaL_error(L, "pack: deflate failed");
    // total_out is the compressed length, which can be less than the buffer's size.
    lua_pushlstring(L, reinterpret_cast<const char*>(out.data()), zs.total_out);
    return 1;
}

// mgtest.writePng(path, width, height [, alpha]): writes an RGB (or RGBA)
// picture whose bytes count up from 0; answers the path.
int writePng(lua_State* L) {
    const char* path = luaL_checkstring(L, 1);
    const int width = luaL_checkint(L, 2), height = luaL_checkint(L, 3);
    // With the 4096 limit, the pixel buffer stays at or below 64 MiB for RGBA.
    if (width < 1 || height < 1 || width > 4096 || height > 4096) return luaL_error(L, "writePng: bad size");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = lua_toboolean(L, 4) ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE is width times height times the format's channels: a 2x2 RGB picture has the
    // 12 bytes 0..11, and larger pictures wrap back to 0 after 255.
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i);
    // A row stride of 0 means the rows are packed with no padding between them.
    if (!png_image_write_to_file(&image, path, 0, pixels.data(), 0, nullptr))
        return luaL_error(L, "writePng: %s", image.message);
    lua_pushstring(L, path);
    return 1;
}

// mgtest.writeSound(path, "wav" | "ogg", seconds [, rate [, channels [, bits]]]):
// writes a tone; answers whether the file was written.
int writeSound(lua_State* L) {
    const std::string path = luaL_checkstring(L, 1);
    const std::string kind = luaL_checkstring(L, 2);
    const double seconds = luaL_checknumber(L, 3);
    // Defaults are 22050 Hz, one channel and 16 bits; bits only affects WAV.
    const int rate = static_cast<int>(luaL_optinteger(L, 4, 22050));
    const int channels = static_cast<int>(luaL_optinteger(L, 5, 1));
    const int bits = static_cast<int>(luaL_optinteger(L, 6, 16));
    luaL_argcheck(L, kind == "wav" || kind == "ogg", 2, "\"wav\" or \"ogg\" expected");
    lua_pushboolean(L, kind == "wav" ? SoundWriter::writeWav(path, seconds, rate, channels, bits)
                                     : SoundWriter::writeOgg(path, seconds, rate, channels));
    return 1;
}

const char* const kLuaPart = R"(
local mgtest = ...
-- A new scene that the director runs (after one frame), and a function that
-- makes nodes in it: local scene, newNode = mgtest.runningScene().
function mgtest.runningScene()
    local scene = mg.Scene:create()
    mg.Director:getInstance():runWithScene(scene)
    mgtest.step()
    return scene, function()
        local node = mg.Node:create()
        scene:addChild(node)
        return node
    end
end
-- The node under a new node of the running scene, once the frame's
-- autorelease pool has let it go: that parent is its last owner.
function mgtest.lastOwnedByParent(node)
    local parent = mg.Node:create()
    mg.Director:getInstance():getRunningScene():addChild(parent)
    parent:addChild(node)
    mgtest.step()
    assert(node:getReferenceCount() == 1)
    return node
end
-- Leaves count values whose finalizer is gc to a collector that collects
-- everything at each allocation from the next one on (a function of its own:
-- no slot of the caller keeps them).
function mgtest.leaveFinalizers(count, gc)
    collectgarbage("stop")
    for _ = 1, count do getmetatable(newproxy(true)).__gc = gc end
    collectgarbage("setpause", 0)
    collectgarbage("setstepmul", 0)
    collectgarbage("restart")
end
-- Sets the collector's pace back and runs the finalizers left, whatever they raise.
function mgtest.settleCollector()
    collectgarbage("setpause", 200)
    collectgarbage("setstepmul", 200)
    while not pcall(collectgarbage) do end
end
-- A table whose reads answer fields' values, the first read of key (of any
-- key when key is nil) running act first, once.
function mgtest.acting(fields, key, act)
    return setmetatable({}, {__index = function(_, k)
        if act and (key == nil or k == key) then
            local run = act
            act = nil
            run()
        end
        return fields[k]
    end})
end
-- f() each time the node hears the event ("enter", "exit", ...).
function mgtest.onNodeEvent(node, name, f)
    node:registerScriptHandler(function(event) if event == name then f() end end)
end
-- A function that takes the node from its parent the first time it is called.
function mgtest.removerOnce(node)
    local done = false
    return function()
        if done then return end
        done = true
        node:removeFromParent()
    end
end
function mgtest.mkdir(path)
    assert(os.execute("mkdir -p '" .. path .. "'") == 0)
end
-- Writes a file, creating its folder when needed.
function mgtest.writeFile(path, data)
    local dir = path:match("^(.*)/[^/]*$")
    if dir and dir ~= "" then mgtest.mkdir(dir) end
    local f = assert(io.open(path, "wb"))
    f:write(data)
    f:close()
end
-- How many captured lines equal text (or match it as a pattern).
function mgtest.count(text, asPattern)
    local n = 0
    for _, line in ipairs(mgtest.lines()) do
        if (asPattern and line:find(text)) or line == text then n = n + 1 end
    end
    return n
end
function mgtest.hasLine(text) return mgtest.count(text) > 0 end
-- Whether an error message is expected: the same text, where expected
-- begins or ends with "..." any text in place of the dots.
function mgtest.isMessage(message, expected)
    if type(message) ~= "string" then return false end
    local open, close = expected:sub(1, 3) == "...", #expected > 3 and expected:sub(-3) == "..."
    local text = expected:sub(open and 4 or 1, close and -4 or -1)
    if open and close then return message:find(text, 1, true) ~= nil end
    if open then return message:sub(-#text) == text end
    if close then return message:sub(1, #text) == text end
    return message == text
end
-- The call f(...) must raise an error whose message is expected (see
-- mgtest.isMessage); answers the message.
function mgtest.fails(expected, f, ...)
    local ok, err = pcall(f, ...)
    if ok then error(("no error; expected %q"):format(expected), 2) end
    if not mgtest.isMessage(err, expected) then
        error(("error %q; expected %q"):format(tostring(err), expected), 2)
    end
    return err
end
-- Whether a and b differ by tolerance at most (default 1e-3); the second
-- answer shows both, for assert: assert(mgtest.near(x, 2, 1e-4, "x")). The
-- tolerance may be left out before the label.
function mgtest.near(a, b, tolerance, what)
    if type(tolerance) == "string" then tolerance, what = nil, tolerance end
    return math.abs(a - b) <= (tolerance or 1e-3), ("%s%s, expected %s"):format(what and what .. ": " or "", a, b)
end
-- The number of entries of a table in the Lua registry.
function mgtest.registryCount(name)
    local n = 0
    for _ in pairs(debug.getregistry()[name]) do n = n + 1 end
    return n
end
)";

// nftw calls this for each entry; removing each path works because FTW_DEPTH delivers a folder's
// contents before the folder itself.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }

}  // namespace

void registerTestKit(lua_State* L) {
    const luaL_Reg functions[] = {{"step", step},
                                  {"lines", lines},
                                  {"clearLog", clearLog},
                                  {"handlerObjects", handlerObjects},
                                  {"heapBytes", heapBytes},
                                  {"tmpdir", tmpdir},
                                  {"setResourceRoot", setResourceRoot},
                                  {"addSearchPath", addSearchPath},
                                  {"executeScriptFile", executeScriptFile},
                                  {"runScriptText", runScriptText},
                                  {"addScriptPath", addScriptPath},
                                  {"reloadScriptModule", reloadScriptModule},
                                  {"loadZipChunks", loadZipChunks},
                                  {"encipher", encipher},
                                  {"zip", zip},
                                  {"writePng", writePng},
                                  {"pack", pack},
                                  {"writeSound", writeSound},
                                  {nullptr, nullptr}};
    // luaL_register creates or reuses the global table and leaves it on the stack; the loaded
    // chunk is pushed above it and lua_insert moves the chunk below it, so lua_call runs the chunk
    // with the table as its only argument and pops both.
    luaL_register(L, "mgtest", functions);
    luaL_loadstring(L, kLuaPart);
    lua_insert(L, -2);
    lua_call(L, 1, 0);
    // Runs once the table and its Lua helpers are in place; the network kit adds its servers to
    // this same table.
    registerBindingTestKit(L);
    registerEngineKit(L);
    registerNetworkKit(L);
}

void removeTempDirs() {
    // FTW_PHYS stops nftw from following symbolic links, so a link is removed itself instead of
    // its target being walked; 16 caps the open descriptors, and every recorded folder is tried
    // before the list is emptied.
    for (const auto& dir : g_tempDirs) nftw(dir.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    g_tempDirs.clear();
}

}  // namespace mgtest
