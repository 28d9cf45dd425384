/*
 * Tests how ProjectSettings reads simulator options from a command line and writes them back out.
 * Parse tests apply an argument vector to a default record and compare every field through
 * describe with a record set by hand; refused values must also come back as one message line.
 * Build tests turn settings into an argument string and an argument list chosen by a mask, check
 * quoting, and check that desktop::CommandLine::split of the string gives the list. Round-trip
 * tests feed built arguments back through the parser.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "tests/cpp/support/LogCapture.h"
#include "desktop/CommandLine.h"
#include "simulator/settings/ProjectSettings.h"

namespace {

const PathStyle W = PathStyle::Windows;
const PathStyle P = PathStyle::Posix;

// Puts a program name first, as in a real argv, ahead of the options under test.
std::vector<std::string> withProgram(std::vector<std::string> args) {
    args.insert(args.begin(), "simulator");
    return args;
}

// Every field the command line can carry or change, as one text.
std::string describe(const ProjectSettings& s) {
    std::ostringstream out;
    out << "dir=" << s.getProjectDir() << " entry=" << s.getEntryScript() << " writable=" << s.getWritablePath()
        << " frame=" << s.getFrameSize().width << "x" << s.getFrameSize().height << " scale=" << s.getFrameScale()
        << " console=" << s.isShowConsole() << " log=" << s.isWriteDebugLog() << ":" << s.debugLogFullPath()
        << " offset=" << s.hasWindowOffset() << ":" << s.getWindowOffset().x << "," << s.getWindowOffset().y
        << " debugger=" << s.getDebuggerType() << " menu=" << s.isAppMenu() << " resize=" << s.isResizableWindow()
        << " retina=" << s.isRetinaDisplay() << " listen=" << s.getListenAddress() << " search=";
    // Brackets keep empty search paths visible, so {"a", "", "b"} prints as [a][][b].
    for (const auto& p : s.getSearchPaths()) out << "[" << p << "]";
    return out.str();
}

struct ParseCase {
    std::vector<std::string> args;
    std::function<void(ProjectSettings&)> expect;  // applied to a default record
};

TEST(CommandLineParse, Options) {
    auto none = [](ProjectSettings&) {};
    // In Windows style forward slashes become backslashes and folders gain a trailing one, and a
    // relative entry is put under $(PROJDIR). Of -portrait and -landscape the last one wins,
    // -landscape being the default 960x640.
    const ParseCase cases[] = {
        {{"-workdir", "C:/games/demo"}, [](ProjectSettings& s) { s.setProjectDir("C:\\games\\demo\\"); }},
        {{"-writable-path", "D:/save"}, [](ProjectSettings& s) { s.setWritablePath("D:\\save\\"); }},
        {{"-entry", "src/boot.lua"}, [](ProjectSettings& s) { s.setEntryScript("$(PROJDIR)\\src\\boot.lua"); }},
        {{"-portrait"}, [](ProjectSettings& s) { s.setFrameSize(mg::Size(640, 960)); }},
        {{"-portrait", "-landscape"}, none},
        {{"-resolution", "1280x720"}, [](ProjectSettings& s) { s.setFrameSize(mg::Size(1280, 720)); }},
        {{"-resolution", " 1280x 720"}, [](ProjectSettings& s) { s.setFrameSize(mg::Size(1280, 720)); }},
        {{"-resolution", "x720"}, none},
        {{"-resolution", "1280"}, none},
        {{"-resolution", "1280X720"}, none},
        {{"-resolution", "0x720"}, none},
        {{"-resolution", "-5x720"}, none},
        {{"-scale", "0.5"}, [](ProjectSettings& s) { s.setFrameScale(0.5f); }},
        {{"-scale", "+2.5e-1x"}, [](ProjectSettings& s) { s.setFrameScale(0.25f); }},
        {{"-scale", "0"}, none},
        {{"-scale", "abc"}, none},
        {{"-scale", "1e99"}, none},
        {{"-write-debug-log", "run.log"},
         [](ProjectSettings& s) {
             // The log option both stores the path and turns logging on.
             s.setDebugLogPath("run.log");
             s.setWriteDebugLog(true);
         }},
        {{"-console", "disable"}, [](ProjectSettings& s) { s.setShowConsole(false); }},
        {{"-console", "ENABLE"}, [](ProjectSettings& s) { s.setShowConsole(false); }},
        {{"-console", "disable", "-console", "enable"}, none},
        {{"-position", "-20,40"}, [](ProjectSettings& s) { s.setWindowOffset(mg::Vec2(-20, 40)); }},
        {{"-position", "0,300"}, [](ProjectSettings& s) { s.setWindowOffset(mg::Vec2(0, 300)); }},
        {{"-position", "300,0"}, [](ProjectSettings& s) { s.setWindowOffset(mg::Vec2(300, 0)); }},
        {{"-position", ",40"}, none},
        {{"-position", "20,"}, none},
        {{"-position", "20"}, none},
        {{"-debugger", "codeide"}, [](ProjectSettings& s) { s.setDebuggerType(2); }},
        {{"-debugger", "studio"}, [](ProjectSettings& s) { s.setDebuggerType(3); }},
        {{"-debugger", "none"}, none},
        {{"-listen", "0.0.0.0:6010"}, [](ProjectSettings& s) { s.setListenAddress("0.0.0.0:6010"); }},
        {{"-search-path", "a;;b"}, [](ProjectSettings& s) { s.setSearchPaths({"a", "", "b"}); }},
        // a value is taken whatever it looks like
        {{"-listen", "-portrait"}, [](ProjectSettings& s) { s.setListenAddress("-portrait"); }},
        // unknown elements, other case and stray values are skipped
        {{"stray", "-Landscape", "-PORTRAIT", "1280x720"}, none},
        // an option without its value ends parsing
        {{"-portrait", "-entry"}, [](ProjectSettings& s) { s.setFrameSize(mg::Size(640, 960)); }},
        {{"-listen"}, none},
        {{"-search-path"}, none},
    };
    // A case passes only when every field describe prints is equal, so an option must change
    // nothing beyond what its lambda sets.
    for (const auto& c : cases) {
        ProjectSettings parsed(W), expected(W);
        // -resolution allows blanks before each number but needs both parts, a lowercase x and
        // sizes above zero; -scale reads a leading number and ignores what follows, so +2.5e-1x
        // gives 0.25.
        parsed.applyCommandLine(withProgram(c.args));
        // -console hides the console for any value but the exact word enable, so ENABLE hides it
        // too; -debugger codeide and studio give 2 and 3, and none leaves the default.
        c.expect(expected);
        std::string args;
        // The quoted arguments go into the failure message to name the case.
        for (const auto& a : c.args) args += "'" + a + "' ";
        // -search-path splits on semicolons and keeps empty pieces; an option missing its value at
        // the end stops parsing, but options before it stay applied.
        EXPECT_EQ(describe(parsed), describe(expected)) << args;
    }
}

// A value refused is said in one line, with what is used instead.
TEST(CommandLineParse, RefusedValuesAreSaid) {
    // A refused value keeps what was there before: 0.50 from an earlier -scale, 640 x 960 from
    // -portrait, otherwise the defaults 1.00 and 960 x 640. The floors are a zoom of 0.10 and a
    // frame of 32 x 32.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"-scale", "0"}, "Zoom 0 refused: the smallest zoom is 0.10; using 1.00"},
        {{"-scale", "-1"}, "Zoom -1 refused: the smallest zoom is 0.10; using 1.00"},
        {{"-scale", "0.5", "-scale", "abc"}, "Zoom abc refused: it is not a number; using 0.50"},
        {{"-scale", "1e99"}, "Zoom 1e99 refused: it is not a number; using 1.00"},
        {{"-resolution", "0x0"}, "Frame size 0 x 0 refused: the smallest frame is 32 x 32 pixels; using 960 x 640"},
        {{"-resolution", "-5x720"}, "Frame size -5 x 720 refused: the smallest frame is 32 x 32 pixels; using 960 x 640"},
        {{"-portrait", "-resolution", "960x"}, "Frame size 960x refused: it is not WxH; using 640 x 960"},
        {{"-resolution", "1280X720"}, "Frame size 1280X720 refused: it is not WxH; using 960 x 640"},
        {{"-position", "100,50", "-position", ",40"},
         "Position ,40 refused: it is not X,Y; the system places the window"},
        // the value missing at the end of the line
        {{"-scale", "0.5", "-scale"}, "Zoom refused: -scale has no value; using 0.50"},
        {{"-portrait", "-resolution"}, "Frame size refused: -resolution has no value; using 640 x 960"},
        {{"-position", "100,50", "-position"}, "Position refused: -position has no value; the system places the window"},
    };
    for (const auto& [args, line] : cases) {
        ProjectSettings s(W);
        // Each case must return exactly its one line and nothing else.
        EXPECT_EQ(s.applyCommandLine(withProgram(args)), std::vector<std::string>{line}) << args.back();
        // A refused -position leaves no window offset even after a valid one, so the system places
        // the window.
        EXPECT_FALSE(s.hasWindowOffset());
    }
    ProjectSettings s(W);
    EXPECT_TRUE(s.applyCommandLine(withProgram({"-scale", "0.05", "-resolution", "40x32", "-position", "0,0"})).empty());
    // Unknown options, and the other options without their value, say nothing.
    EXPECT_TRUE(s.applyCommandLine(withProgram({"-zoom", "2", "-Scale", "-listen"})).empty());
}

TEST(CommandLineParse, FlagsWithoutSetters) {
    ProjectSettings s;
    // A record made without a path style starts with the app menu on and the other two flags off;
    // the three flags take no value, and -app-menu keeps its flag on.
    EXPECT_TRUE(s.isAppMenu());
    EXPECT_FALSE(s.isResizableWindow());
    EXPECT_FALSE(s.isRetinaDisplay());
    s.applyCommandLine(withProgram({"-resize-window", "-retina-display", "-app-menu"}));
    EXPECT_TRUE(s.isAppMenu());
    EXPECT_TRUE(s.isResizableWindow());
    EXPECT_TRUE(s.isRetinaDisplay());
}

TEST(CommandLineParse, PortLogsAndConsumesNothing) {
    LogCapture log;
    ProjectSettings s;
    // -port takes no value here, so the -portrait right after it is still applied; the log must
    // get exactly one line.
    s.applyCommandLine(withProgram({"-port", "6010", "-portrait"}));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"TODO:"});
    EXPECT_EQ(s.getFrameSize(), mg::Size(640, 960));
}

struct BuildCase {
    std::function<void(ProjectSettings&)> setup;
    // Bits from ProjectSettings::kArg* selecting which options are written.
    uint32_t mask;
    const char* expected;
};

TEST(CommandLineBuild, OrderMaskAndValues) {
    auto demo = [](ProjectSettings& s) { s.setProjectDir("C:\\games\\demo\\"); };
    const uint32_t all = ProjectSettings::kArgAll;
    // Resolution, scale and console only. Scale is written only below 1, with at most two decimals
    // and no trailing zeros: 0.25, 1/3 as 0.33, 0.5 as 0.5; 1.0 and 1.5 are left out.
    const uint32_t rsc = ProjectSettings::kArgResolution | ProjectSettings::kArgScale | ProjectSettings::kArgConsole;
    // With only a project dir, entry becomes dir plus src\main.lua and the writable path defaults
    // to the dir; the dir's trailing backslash is doubled before the closing quote so it cannot
    // escape it. Without a dir, workdir and writable path are left out and entry stays
    // src\main.lua.
    const BuildCase cases[] = {
        {demo, all,
         "-workdir \"C:\\games\\demo\\\\\" -entry \"C:\\games\\demo\\src\\main.lua\" "
         "-writable-path \"C:\\games\\demo\\\\\" -resolution 960x640 -console enable"},
        {[](ProjectSettings&) {}, all, "-entry \"src\\main.lua\" -resolution 960x640 -console enable"},
        {demo, 0, ""},
        {demo, 0x4 | 0x80, ""},
        {demo, ProjectSettings::kArgResolution, "-resolution 960x640"},
        {[](ProjectSettings& s) { s.setFrameScale(0.25f); }, rsc, "-resolution 960x640 -scale 0.25 -console enable"},
        {[](ProjectSettings& s) { s.setFrameScale(1.0f / 3); }, rsc, "-resolution 960x640 -scale 0.33 -console enable"},
        {[](ProjectSettings& s) { s.setFrameScale(1.0f); }, rsc, "-resolution 960x640 -console enable"},
        {[](ProjectSettings& s) { s.setFrameScale(1.5f); }, rsc, "-resolution 960x640 -console enable"},
        {[](ProjectSettings& s) {
             // Frame sizes and window offsets are truncated: 1280.9 x 720.2 is written 1280x720,
             // and 100.7,50.2 as 100,50.
             s.setFrameSize(mg::Size(1280.9f, 720.2f));
             s.setShowConsole(false);
         },
         rsc, "-resolution 1280x720 -console disable"},
        {[](ProjectSettings&) {}, ProjectSettings::kArgPosition, ""},
        {[](ProjectSettings& s) { s.setWindowOffset(mg::Vec2(100, 0)); }, ProjectSettings::kArgPosition,
         "-position 100,0"},
        {[](ProjectSettings& s) { s.setWindowOffset(mg::Vec2(100.7f, 50.2f)); }, ProjectSettings::kArgPosition,
         "-position 100,50"},
        {[](ProjectSettings& s) { s.setWindowOffset(mg::Vec2(-20, 40)); }, ProjectSettings::kArgPosition,
         "-position -20,40"},
        {[](ProjectSettings& s) { s.setDebuggerType(1); }, ProjectSettings::kArgDebugger, ""},
        {[](ProjectSettings& s) { s.setDebuggerType(2); }, ProjectSettings::kArgDebugger, "-debugger codeide"},
        {[](ProjectSettings& s) { s.setDebuggerType(3); }, ProjectSettings::kArgDebugger, "-debugger studio"},
        {[](ProjectSettings& s) { s.setListenAddress("127.0.0.1:6010"); }, ProjectSettings::kArgListen,
         "-listen 127.0.0.1:6010"},
        {[](ProjectSettings& s) { s.setSearchPaths({"a", "", "b"}); }, ProjectSettings::kArgSearchPath,
         "-search-path \"a\";\"\";\"b\""},
        {[](ProjectSettings& s) { s.setWriteDebugLog(true); }, ProjectSettings::kArgWriteDebugLog,
         "-write-debug-log debug.log"},
        // values with blanks or quotes are quoted now, so they stay one argument
        {[](ProjectSettings& s) {
             // A debug log without a path is written as debug.log, or under the project dir when
             // one is set, as C:\p\debug.log below.
             s.setWriteDebugLog(true);
             s.setDebugLogPath("C:\\my logs\\run.log");
         },
         ProjectSettings::kArgWriteDebugLog, "-write-debug-log \"C:\\my logs\\run.log\""},
        {[](ProjectSettings& s) { s.setListenAddress("host \"x\""); }, ProjectSettings::kArgListen,
         "-listen \"host \\\"x\\\"\""},
        // everything selected, in the fixed order
        {[](ProjectSettings& s) {
             // Options come out in this order: workdir, entry, writable path, resolution, scale,
             // debug log, console, position, debugger, listen, search path.
             s.setProjectDir("C:\\p");
             s.setFrameScale(0.5f);
             s.setWriteDebugLog(true);
             s.setWindowOffset(mg::Vec2(10, 20));
             // Debugger type 1 writes nothing, 2 writes codeide and 3 writes studio; search paths
             // are quoted one by one and joined by semicolons.
             s.setDebuggerType(3);
             s.setListenAddress("l");
             s.setSearchPaths({"s"});
         },
         all,
         "-workdir \"C:\\p\\\\\" -entry \"C:\\p\\src\\main.lua\" -writable-path \"C:\\p\\\\\" -resolution 960x640 "
         "-scale 0.5 -write-debug-log C:\\p\\debug.log -console enable -position 10,20 -debugger studio -listen l "
         "-search-path \"s\""},
    };
    // Both outputs are checked for each case, so the list and the string must agree on which
    // options appear.
    for (const auto& c : cases) {
        ProjectSettings s(W);
        c.setup(s);
        EXPECT_EQ(s.buildArgumentString(c.mask), c.expected);
        // The argument list holds the same arguments, unquoted.
        EXPECT_EQ(s.buildArgumentList(c.mask), desktop::CommandLine::split(c.expected)) << c.expected;
    }
}

TEST(CommandLineBuild, Quoting) {
    const std::pair<const char*, const char*> paths[] = {
        {"", "\"\""},
        {"C:\\games\\demo\\", "\"C:\\games\\demo\\\\\""},
        {"C:\\games\\demo\\src\\main.lua", "\"C:\\games\\demo\\src\\main.lua\""},
        {"a\"b", "\"a\\\"b\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        {"a\\\\", "\"a\\\\\\\\\""},
        {"\\\\server\\x", "\"\\\\server\\x\""},
        {"/home/dev/my demo/", "\"/home/dev/my demo/\""},
    };
    for (const auto& c : paths) {
        // quotePath always adds quotes and escapes each quote with a backslash; backslashes right
        // before a quote or the closing quote are doubled, so two trailing backslashes become
        // four, while backslashes elsewhere stay single.
        EXPECT_EQ(ProjectSettings::quotePath(c.first), c.second);
        // split must undo the quoting and give back exactly the original single argument.
        EXPECT_EQ(desktop::CommandLine::split(ProjectSettings::quotePath(c.first)), std::vector<std::string>{c.first});
    }
    const std::pair<const char*, const char*> plain[] = {
        {"abc", "abc"},
        {"C:\\x\\", "C:\\x\\"},
        {"", "\"\""},
        {"a b", "\"a b\""},
        {"a\tb", "\"a\tb\""},
        {"a\"", "\"a\\\"\""},
    };
    for (const auto& c : plain) {
        EXPECT_EQ(ProjectSettings::quoteArgument(c.first), c.second);
        EXPECT_EQ(desktop::CommandLine::split(ProjectSettings::quoteArgument(c.first)), std::vector<std::string>{c.first});
    }
}

// A project entry or folder name that carries a quote and an option must stay
// a value, both in the argument list and in the argument string.
TEST(CommandLineBuild, ValuesCannotInjectOptions) {
    const char* const hostile[] = {
        "x\" -write-debug-log \"C:\\evil.txt",
        "x\\\" -write-debug-log C:\\evil.txt \\",
        "x -write-debug-log C:\\evil.txt",
    };
    // Each value mixes quotes, backslashes and -write-debug-log text, and goes into the dir,
    // entry, listen address and both search paths.
    for (const char* value : hostile) {
        ProjectSettings s(W);
        s.setProjectDir(std::string("C:\\games\\") + value);
        s.setEntryScript(std::string("D:\\") + value);
        s.setListenAddress(value);
        s.setSearchPaths({value, value});

        // Settings are rebuilt from the argument list and from the split string; either way
        // logging must stay off and every field must match.
        for (const auto& args : {s.buildArgumentList(ProjectSettings::kArgAll),
                                 desktop::CommandLine::split(s.buildArgumentString(ProjectSettings::kArgAll))}) {
            ProjectSettings relaunched(W);
            relaunched.applyCommandLine(withProgram(args));
            EXPECT_FALSE(relaunched.isWriteDebugLog()) << value;
            EXPECT_EQ(describe(relaunched), describe(s)) << value;
        }
    }
}

// parse(build(x)) == x for every setting the command line carries, through the
// argument vector and through the argument string split by the Windows rules.
TEST(CommandLineRoundTrip, ParseOfBuildGivesTheSettingsBack) {
    struct Source {
        PathStyle style;
        const char* dir;
        const char* entry;
        const char* writable;
        const char* log;
    };
    // One Windows and one Posix source, with blanks, quotes and backslashes next to separators in
    // their paths.
    const Source sources[] = {
        {W, "C:\\games\\my demo\\", "D:\\lib\\boot \"1\".lua", "C:\\games\\my demo\\save\\", "C:\\logs\\a b.log"},
        {P, "/home/dev/it's \"demo\"/", "/home/dev/it's \"demo\"/src/a\\b.lua", "/tmp/save dir\\/", "x y.log"},
    };
    for (const auto& src : sources) {
        ProjectSettings original(src.style);
        original.setProjectDir(src.dir);
        original.setEntryScript(src.entry);
        original.setWritablePath(src.writable);
        original.setFrameSize(mg::Size(720, 1280));
        original.setFrameScale(0.5f);
        original.setWriteDebugLog(true);
        original.setDebugLogPath(src.log);
        original.setShowConsole(false);
        original.setWindowOffset(mg::Vec2(-30, 200));
        original.setDebuggerType(2);
        // The blank in the listen address and the empty search path must survive the round trip as
        // well.
        original.setListenAddress("0.0.0.0 :6010");
        original.setSearchPaths({"a b", "", "c\\\"d\\"});

        const auto list = original.buildArgumentList(ProjectSettings::kArgAll);
        const auto split = desktop::CommandLine::split(original.buildArgumentString(ProjectSettings::kArgAll));
        // The string, split by the Windows rules, must give the same arguments as the list.
        EXPECT_EQ(split, list);
        ProjectSettings parsed(src.style);
        parsed.applyCommandLine(withProgram(list));
        EXPECT_EQ(describe(parsed), describe(original));
    }
}

}  // namespace
