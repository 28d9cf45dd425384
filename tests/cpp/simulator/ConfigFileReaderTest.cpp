/*
 * Checks how ConfigFileReader turns a JSON file into window settings, ports and a list of screen
 * sizes, and how LanguageTable looks up translated titles in a file named lang. Each test writes
 * its file into a temporary directory that the fixture makes the resource root, so both readers
 * find it by search as well as by path. Settings are compared through one flattened string per
 * reader. The captured log checks that only files that fail to parse are reported, and that
 * missing or merely odd ones are not.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "tests/cpp/support/LogCapture.h"
#include "tests/cpp/support/TempDir.h"
#include "engine/platform/FileUtils.h"
#include "simulator/settings/ConfigFileReader.h"
#include "simulator/settings/LanguageTable.h"

namespace {

// Captures the log and points the file search at a fresh directory.
class JsonFileTest : public ::testing::Test {
protected:
    // Pointing the search root at the temporary directory lets readConfigFile() and loadOnce()
    // find files written there without a path. TearDown empties the root again so later tests do
    // not search a removed directory.
    void SetUp() override { mg::FileUtils::getInstance()->setDefaultResourceRootPath(dir.path()); }
    void TearDown() override { mg::FileUtils::getInstance()->setDefaultResourceRootPath(""); }
    const std::vector<std::string>& log() const { return capture.lines(); }

    LogCapture capture;
    TempDir dir;
};

// Flattens every getter into one line so each case compares with a single string. Screen sizes
// come out in list order, as screenSizeAt() returns them.
std::string describe(const ConfigFileReader& r) {
    std::ostringstream out;
    out << r.initViewSize().width << "x" << r.initViewSize().height << " name=" << r.viewName()
        << " entry=" << r.entry() << " landscape=" << r.isLandscape() << " top=" << r.isWindowTop()
        << " ports=" << r.consolePort() << "," << r.uploadPort() << " sizes=";
    for (int i = 0; i < r.screenSizeCount(); ++i) {
        auto s = r.screenSizeAt(i);
        out << "[" << s.title << " " << s.width << "x" << s.height << "]";
    }
    return out.str();
}

// This is what describe() yields when the file changes nothing, given ports 1111 and 2222 set
// before reading; the other values are the reader's defaults.
const char kUnchanged[] = "960x640 name=simulator entry=src/main.lua landscape=1 top=0 ports=1111,2222 sizes=";

using ConfigFileReaderTest = JsonFileTest;

TEST_F(ConfigFileReaderTest, Members) {
    // A value that has the wrong type, is negative or fractional, or lacks its partner is ignored,
    // and the earlier value is kept. With landscape on, 640x960 comes out as 960x640 while
    // 1280x720 stays, and 0x0 is accepted. A port of 0, 4294967296 or 2147483648 falls back to
    // 6010 or 6020 instead of keeping 1111 or 2222, while -1 or a string leaves the port alone.
    // Only screen-size entries with a string title and whole non-negative sides are kept, here A
    // and B out of eight.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"init_cfg":{"width":640,"height":960}})",
         "960x640 name=simulator entry=src/main.lua landscape=1 top=0 ports=1111,2222 sizes="},
        {R"({"init_cfg":{"width":1280,"height":720}})",
         "1280x720 name=simulator entry=src/main.lua landscape=1 top=0 ports=1111,2222 sizes="},
        {R"({"init_cfg":{"width":0,"height":0}})",
         "0x0 name=simulator entry=src/main.lua landscape=1 top=0 ports=1111,2222 sizes="},
        {R"({"init_cfg":{"width":640}})", kUnchanged},
        // One side alone is not a size, whatever lies next to it in the document.
        {R"({"init_cfg":{"width":640},"next":{"side":480}})", kUnchanged},
        {R"({"init_cfg":{"height":640},"next":{"side":480}})", kUnchanged},
        {R"({"init_cfg":{"width":"640","height":960}})", kUnchanged},
        {R"({"init_cfg":{"width":-640,"height":960}})", kUnchanged},
        {R"({"init_cfg":{"width":640.5,"height":960}})", kUnchanged},
        {R"({"init_cfg":{"name":"Demo","entry":"src/boot.lua","isLandscape":false,"isWindowTop":true}})",
         "960x640 name=Demo entry=src/boot.lua landscape=0 top=1 ports=1111,2222 sizes="},
        {R"({"init_cfg":{"name":5,"entry":null,"isLandscape":"false","isWindowTop":1}})", kUnchanged},
        {R"({"init_cfg":{"consolePort":0,"uploadPort":7000}})",
         "960x640 name=simulator entry=src/main.lua landscape=1 top=0 ports=6010,7000 sizes="},
        {R"({"init_cfg":{"consolePort":4294967296,"uploadPort":2147483648}})",
         "960x640 name=simulator entry=src/main.lua landscape=1 top=0 ports=6010,6020 sizes="},
        {R"({"init_cfg":{"consolePort":-1,"uploadPort":"7000"}})", kUnchanged},
        {R"({"init_cfg":[1,2]})", kUnchanged},
        {R"([{"init_cfg":{"name":"Demo"}}])", kUnchanged},
        {R"({"simulator_screen_size":[{"title":"A","width":1,"height":2},{"width":3,"height":4},7,
            {"title":3,"width":1,"height":2},{"title":"N","width":-1,"height":2},{"title":"M","width":1,"height":-2},
            {"title":"F","width":1.5,"height":2},
            {"title":"B","width":5,"height":6}]})",
         "960x640 name=simulator entry=src/main.lua landscape=1 top=0 ports=1111,2222 sizes=[A 1x2][B 5x6]"},
        {R"({"simulator_screen_size":{"title":"A","width":1,"height":2}})", kUnchanged},
        {"", kUnchanged},
    };
    for (const auto& c : cases) {
        // Every case rewrites the same config.json. A fresh reader per case keeps screen sizes
        // from accumulating across cases.
        std::string path = dir.write("config.json", c.first);
        ConfigFileReader reader;
        // Ports are set first so that a value the file leaves alone can be told apart from the
        // 6010 and 6020 the reader falls back to.
        reader.setConsolePort(1111);
        reader.setUploadPort(2222);
        reader.readConfigFile(path);
        EXPECT_EQ(describe(reader), c.second) << c.first;
    }
    // None of these files fails to parse, so none is reported; only a broken document writes a
    // line.
    EXPECT_TRUE(log().empty());
}

TEST_F(ConfigFileReaderTest, MissingOrBrokenFile) {
    ConfigFileReader reader;
    // dir.path() ends with a separator, so plain concatenation gives a path inside the directory.
    // A missing file produces no log line.
    reader.readConfigFile(dir.path() + "nothing.json");
    EXPECT_TRUE(log().empty());

    std::string path = dir.write("config.json", R"({"init_cfg":{"name":"Demo"})");
    reader.readConfigFile(path);
    // The message carries the parser's own error text, and the failed read leaves the name at its
    // default.
    EXPECT_EQ(log(), std::vector<std::string>{"read json file " + path +
                                              " failed because of Missing a comma or '}' after an object member."});
    EXPECT_EQ(reader.viewName(), "simulator");

    // Deep nesting is read without exhausting the stack.
    capture.clear();
    const size_t depth = 1000000;
    // A million opening brackets followed by a million closing ones is valid JSON with no
    // init_cfg, so nothing is logged or changed.
    reader.readConfigFile(dir.write("deep.json", std::string(depth, '[') + std::string(depth, ']')));
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(reader.viewName(), "simulator");
}

TEST_F(ConfigFileReaderTest, ScreenSizesAccumulateOverReads) {
    std::string path = dir.write("config.json", R"({"simulator_screen_size":[
        {"title":"Tablet","width":800,"height":1280},{"title":"Phone","width":360,"height":640}]})");
    ConfigFileReader reader;
    // The second read appends the two sizes again rather than replacing them, giving Tablet,
    // Phone, Tablet, Phone.
    reader.readConfigFile(path);
    reader.readConfigFile(path);
    ASSERT_EQ(reader.screenSizeCount(), 4);
    EXPECT_EQ(reader.screenSizeAt(3).title, "Phone");
    // Indexes outside 0 to count minus one throw std::out_of_range, negative ones included.
    EXPECT_THROW(reader.screenSizeAt(4), std::out_of_range);
    EXPECT_THROW(reader.screenSizeAt(-1), std::out_of_range);
}

TEST_F(ConfigFileReaderTest, EmptyPathAndFirstUseReadTheSearchedFile) {
    dir.write("config.json", R"({"init_cfg":{"name":"Found"}})");
    ConfigFileReader reader;
    // With no path, the reader searches the resource root for config.json.
    reader.readConfigFile();
    EXPECT_EQ(reader.viewName(), "Found");

    // Dropping the shared instance makes the next getInstance() build and read a new one. The last
    // call leaves no instance behind to carry state into other tests.
    ConfigFileReader::destroyInstance();
    EXPECT_EQ(ConfigFileReader::getInstance()->viewName(), "Found");
    EXPECT_EQ(ConfigFileReader::getInstance(), ConfigFileReader::getInstance());
    ConfigFileReader::destroyInstance();
}

using LanguageTableTest = JsonFileTest;

TEST_F(LanguageTableTest, Translate) {
    // A value that is not a string (Count) and a language that is not an object (fr) both fall
    // back to the key. Lookups are case-sensitive in both language and key.
    dir.write("lang", R"({"en":{"File":"Datei","Count":5},"de-DE":{"File":"Ablage"},"fr":"x"})");
    LanguageTable table;
    table.loadOnce();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en", "File", "Datei"},  {"de-DE", "File", "Ablage"}, {"fr", "File", "File"},
        {"it", "File", "File"},   {"en", "Edit", "Edit"},      {"en", "Count", "Count"},
        {"EN", "File", "File"},   {"en", "file", "file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.translate(std::get<0>(c), std::get<1>(c)), std::get<2>(c)) << std::get<0>(c);
    EXPECT_TRUE(log().empty());
}

// The file is optional: without it nothing is said.
TEST_F(LanguageTableTest, MissingFileSaysNothing) {
    LanguageTable table;
    // A second loadOnce() after a missing file logs nothing either.
    table.loadOnce();
    table.loadOnce();
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(table.translate("en", "File"), "File");
}

TEST_F(LanguageTableTest, BrokenOrEmptyFile) {
    dir.write("lang", "{\"en\":");
    LanguageTable broken;
    broken.loadOnce();
    // Unlike the settings reader, this one prefixes its parse error with a warning tag and a
    // newline.
    EXPECT_EQ(log(), std::vector<std::string>{"[WARNING]:\nread json file " + dir.path() +
                                              "lang failed because of Invalid value."});
    EXPECT_EQ(broken.translate("en", "File"), "File");

    capture.clear();
    dir.write("lang", "");
    LanguageTable empty;
    // An empty file is treated like a missing one: nothing is logged and every title comes back
    // unchanged.
    empty.loadOnce();
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(empty.translate("en", "File"), "File");
}

}  // namespace
