/*
 * Checks how project settings store paths in Windows and POSIX styles, how they expand those
 * paths, how they dump themselves and how they check the disk. A path under the project directory
 * is stored with a $(PROJDIR) prefix, and the FullPath getters expand it again, so each test sets
 * the project directory before the path it checks. Separators follow the style of the record, and
 * directories gain a trailing separator. The frame setters ignore bad values. The free helpers
 * splitByChar and unifySeparators are checked last.
 */
#include <gtest/gtest.h>

#include "tests/cpp/support/LogCapture.h"
#include "tests/cpp/support/TempDir.h"
#include "engine/platform/FileUtils.h"
#include "simulator/settings/ProjectSettings.h"

namespace {

const PathStyle W = PathStyle::Windows;
const PathStyle P = PathStyle::Posix;

TEST(ProjectSettings, DefaultsInBothStyles) {
    ProjectSettings win(W);
    EXPECT_EQ(win.getProjectDir(), "");
    EXPECT_EQ(win.getEntryScript(), "$(PROJDIR)\\src\\main.lua");
    EXPECT_EQ(win.getWritablePath(), "$(PROJDIR)\\");
    // With an empty project directory the macro expands to nothing, so the full paths come out
    // relative.
    EXPECT_EQ(win.entryScriptFullPath(), "src\\main.lua");
    EXPECT_EQ(win.writableFullPath(), "");
    EXPECT_EQ(win.debugLogFullPath(), "debug.log");

    ProjectSettings posix(P);
    EXPECT_EQ(posix.getEntryScript(), "$(PROJDIR)/src/main.lua");
    EXPECT_EQ(posix.getWritablePath(), "$(PROJDIR)/");
    EXPECT_EQ(posix.entryScriptFullPath(), "src/main.lua");
    // The default constructor uses the native style.
    EXPECT_EQ(ProjectSettings().getPathStyle(), ProjectSettings::kNativePathStyle);
}

TEST(ProjectSettings, ProjectDirIsNormalisedAndMacroPathsFollowIt) {
    ProjectSettings win(W);
    win.setProjectDir("C:/games/demo");
    // Forward slashes become backslashes, and a trailing separator is added.
    EXPECT_EQ(win.getProjectDir(), "C:\\games\\demo\\");
    // The writable path stays in macro form, and only writableFullPath expands it.
    EXPECT_EQ(win.getWritablePath(), "$(PROJDIR)\\");
    EXPECT_EQ(win.writableFullPath(), "C:\\games\\demo\\");
    EXPECT_EQ(win.entryScriptFullPath(), "C:\\games\\demo\\src\\main.lua");
    EXPECT_EQ(win.debugLogFullPath(), "C:\\games\\demo\\debug.log");

    ProjectSettings posix(P);
    posix.setProjectDir("/home/dev/demo");
    EXPECT_EQ(posix.getProjectDir(), "/home/dev/demo/");
    EXPECT_EQ(posix.writableFullPath(), "/home/dev/demo/");
    EXPECT_EQ(posix.entryScriptFullPath(), "/home/dev/demo/src/main.lua");
}

// input is what the setter receives, stored is what the getter returns, and full is the expanded
// path.
struct PathCase {
    PathStyle style;
    const char* input;
    const char* stored;
    const char* full;
};

TEST(ProjectSettings, EntryScriptCollapsesUnderTheProjectDir) {
    // A path that starts with the project directory, trailing separator included, is stored as
    // $(PROJDIR) plus the rest, and a relative path is put under $(PROJDIR). Any other absolute
    // path is kept as it is. For example, /home/dev/demox/a.lua does not start with
    // /home/dev/demo/, so it stays absolute.
    const PathCase cases[] = {
        {W, "C:\\games\\demo\\src\\boot.lua", "$(PROJDIR)\\src\\boot.lua", "C:\\games\\demo\\src\\boot.lua"},
        {W, "D:\\other\\main.lua", "D:\\other\\main.lua", "D:\\other\\main.lua"},
        {W, "scripts/main.lua", "$(PROJDIR)\\scripts\\main.lua", "C:\\games\\demo\\scripts\\main.lua"},
        // case-sensitive comparison: stays absolute
        {W, "c:\\games\\demo\\x.lua", "c:\\games\\demo\\x.lua", "c:\\games\\demo\\x.lua"},
        // two characters only, and a leading double backslash: relative
        {W, "C:", "$(PROJDIR)\\C:", "C:\\games\\demo\\C:"},
        {W, "\\\\server\\a.lua", "$(PROJDIR)\\\\\\server\\a.lua", "C:\\games\\demo\\\\\\server\\a.lua"},
        {W, "$(PROJDIR)/lib/x.lua", "$(PROJDIR)\\lib\\x.lua", "C:\\games\\demo\\lib\\x.lua"},
        {W, "", "$(PROJDIR)\\", "C:\\games\\demo\\"},
        {P, "/home/dev/demo/src/boot.lua", "$(PROJDIR)/src/boot.lua", "/home/dev/demo/src/boot.lua"},
        {P, "/opt/other/main.lua", "/opt/other/main.lua", "/opt/other/main.lua"},
        {P, "/home/dev/demox/a.lua", "/home/dev/demox/a.lua", "/home/dev/demox/a.lua"},
        {P, "scripts/main.lua", "$(PROJDIR)/scripts/main.lua", "/home/dev/demo/scripts/main.lua"},
        // a backslash is an ordinary character of a POSIX name
        {P, "a\\b.lua", "$(PROJDIR)/a\\b.lua", "/home/dev/demo/a\\b.lua"},
    };
    for (const auto& c : cases) {
        ProjectSettings s(c.style);
        // The project directory is given with its trailing separator in each style.
        s.setProjectDir(c.style == W ? "C:\\games\\demo\\" : "/home/dev/demo/");
        s.setEntryScript(c.input);
        EXPECT_EQ(s.getEntryScript(), c.stored) << c.input;
        EXPECT_EQ(s.entryScriptFullPath(), c.full) << c.input;
    }
}

TEST(ProjectSettings, WritablePathGetsATrailingSeparatorAndMacroForm) {
    ProjectSettings s(W);
    s.setProjectDir("C:\\games\\demo");
    s.setWritablePath("C:/games/demo/save");
    // Under the project directory the path takes macro form and gains a trailing backslash.
    EXPECT_EQ(s.getWritablePath(), "$(PROJDIR)\\save\\");
    s.setWritablePath("E:\\data");
    // Outside the project directory the path stays absolute but still gains the separator.
    EXPECT_EQ(s.getWritablePath(), "E:\\data\\");
    EXPECT_EQ(s.writableFullPath(), "E:\\data\\");
    s.setWritablePath("");
    EXPECT_EQ(s.getWritablePath(), "$(PROJDIR)\\");  // empty takes the project directory
}

TEST(ProjectSettings, DebugLogPathAbsoluteOrUnderProjectDir) {
    ProjectSettings win(W);
    win.setProjectDir("C:\\games\\demo\\");
    // An absolute log path is used as it is, while a relative one is joined to the project
    // directory.
    win.setDebugLogPath("D:\\logs\\run.log");
    EXPECT_EQ(win.debugLogFullPath(), "D:\\logs\\run.log");
    win.setDebugLogPath("logs\\run.log");
    EXPECT_EQ(win.debugLogFullPath(), "C:\\games\\demo\\logs\\run.log");

    ProjectSettings posix(P);
    posix.setProjectDir("/home/dev/demo");
    posix.setDebugLogPath("/var/tmp/run.log");
    EXPECT_EQ(posix.debugLogFullPath(), "/var/tmp/run.log");
}

TEST(ProjectSettings, PackagePath) {
    ProjectSettings win(W);
    // Each entry is followed by ';' and one more ';' ends the string, so an empty list expands to
    // just ";".
    EXPECT_EQ(win.expandedPackagePath(), ";");
    win.setProjectDir("C:\\games\\demo\\");
    // An empty entry is ignored.
    win.appendPackagePath("");
    EXPECT_EQ(win.getPackagePath(), "");
    win.appendPackagePath("C:/games/demo/lib");
    EXPECT_EQ(win.getPackagePath(), "$(PROJDIR)\\lib");
    win.appendPackagePath("ext");
    EXPECT_EQ(win.getPackagePath(), "$(PROJDIR)\\lib;$(PROJDIR)\\ext");
    EXPECT_EQ(win.packagePathList(), (std::vector<std::string>{"$(PROJDIR)\\lib", "$(PROJDIR)\\ext"}));
    EXPECT_EQ(win.expandedPackagePath(), "C:/games/demo//lib;C:/games/demo//ext;;");
    // Empty pieces are dropped, so the trailing ";;" adds nothing.
    win.appendPackagePath("D:\\shared;;");
    EXPECT_EQ(win.getPackagePath(), "$(PROJDIR)\\lib;$(PROJDIR)\\ext;D:\\shared");

    ProjectSettings posix(P);
    posix.setProjectDir("/home/dev/demo/");
    posix.appendPackagePath("/home/dev/demo/lib");
    posix.appendPackagePath("/usr/share/lua");
    EXPECT_EQ(posix.getPackagePath(), "$(PROJDIR)/lib;/usr/share/lua");
    EXPECT_EQ(posix.expandedPackagePath(), "/home/dev/demo//lib;/usr/share/lua;;");
}

TEST(ProjectSettings, FrameAndZoomSettersKeepTheOldValueOnBadInput) {
    ProjectSettings s;
    // Zero or negative sizes and scales are ignored, which leaves the defaults of 960 x 640 and
    // 1.0.
    s.setFrameSize(mg::Size(0, 640));
    s.setFrameSize(mg::Size(640, -1));
    s.setFrameScale(0);
    s.setFrameScale(-2);
    EXPECT_EQ(s.getFrameSize(), mg::Size(960, 640));
    EXPECT_EQ(s.getFrameScale(), 1.0f);

    s.setFrameSize(mg::Size(640, 960));
    EXPECT_TRUE(s.frameIsPortrait());
    // makePortrait on a frame that is already portrait changes nothing, while makeLandscape swaps
    // width and height.
    s.makePortrait();
    EXPECT_EQ(s.getFrameSize(), mg::Size(640, 960));
    s.makeLandscape();
    EXPECT_EQ(s.getFrameSize(), mg::Size(960, 640));
    EXPECT_TRUE(s.frameIsLandscape());
    s.makeLandscape();
    EXPECT_EQ(s.getFrameSize(), mg::Size(960, 640));
    s.makePortrait();
    EXPECT_EQ(s.getFrameSize(), mg::Size(640, 960));
    // A square frame counts as neither landscape nor portrait.
    s.setFrameSize(mg::Size(500, 500));
    EXPECT_FALSE(s.frameIsLandscape());
    EXPECT_FALSE(s.frameIsPortrait());
}

TEST(ProjectSettings, DumpOfADefaultRecord) {
    LogCapture log;
    ProjectSettings(W).logSettings();
    // The last entry is one line made of two newlines, which closes the dump.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Project Config:",
                               "    project dir: ",
                               "    writable path: $(PROJDIR)\\",
                               "    script file: $(PROJDIR)\\src\\main.lua",
                               "    frame size: 960 x 640",
                               "    frame scale: 1.00",
                               "    show console: YES",
                               "    write debug log: NO ()",
                               "    listen: ",
                               "    debugger: none",
                               "    add searching path:",
                               "\n\n",
                           }));
}

TEST(ProjectSettings, DumpWithDebugLogDebuggerAndSearchPaths) {
    LogCapture log;
    ProjectSettings s(P);
    s.setProjectDir("/home/dev/demo");
    s.setWriteDebugLog(true);
    s.setFrameScale(0.5f);
    s.setShowConsole(false);
    s.setListenAddress("127.0.0.1:6010");
    s.setSearchPaths({"/a", "b"});
    // Types 1 to 3 print their own names, and any other value, such as 7, prints none.
    const std::pair<int, const char*> debuggers[] = {
        {1, "    debugger: Eclipse LDT"},
        {2, "    debugger: Morrowgate Code IDE"},
        {3, "    debugger: Morrowgate Studio"},
        {7, "    debugger: none"},
    };
    for (const auto& d : debuggers) {
        log.clear();
        s.setDebuggerType(d.first);
        s.logSettings();
        // 14 lines: the 12 of the default dump plus one for each of the two search paths.
        ASSERT_EQ(log.lines().size(), 14u);
        EXPECT_EQ(log.lines()[1], "    project dir: /home/dev/demo/");
        EXPECT_EQ(log.lines()[5], "    frame scale: 0.50");
        EXPECT_EQ(log.lines()[6], "    show console: NO");
        // With writing on, the default log path appears expanded under the project directory.
        EXPECT_EQ(log.lines()[7], "    write debug log: /home/dev/demo/debug.log (/home/dev/demo/debug.log)");
        EXPECT_EQ(log.lines()[8], "    listen: 127.0.0.1:6010");
        EXPECT_EQ(log.lines()[9], d.second);
        // Search paths are listed in the order given, each indented by eight spaces.
        EXPECT_EQ(log.lines()[11], "        /a");
        EXPECT_EQ(log.lines()[12], "        b");
    }
}

TEST(ProjectSettings, PathsExistChecksProjectWritableAndEntryInOrder) {
    TempDir dir;
    ProjectSettings s(P);
    s.setProjectDir(dir.path());
    EXPECT_FALSE(s.pathsExist());  // no entry script yet
    dir.write("src/main.lua", "print('hi')");
    EXPECT_TRUE(s.pathsExist());
    // A missing writable directory fails even though the entry script exists.
    s.setWritablePath(dir.path() + "missing");
    EXPECT_FALSE(s.pathsExist());
    s.setWritablePath(dir.path());
    // A missing project directory fails even though the writable path exists.
    s.setProjectDir(dir.path() + "gone");
    EXPECT_FALSE(s.pathsExist());
}

TEST(ProjectSettingsText, SplitByCharAndUnifySeparators) {
    // A trailing ';' produces no empty last piece, but inner empty pieces stay: "a;;" gives "a"
    // and "".
    const std::pair<const char*, std::vector<std::string>> splits[] = {
        {"", {}},
        {"a", {"a"}},
        {"a;;b", {"a", "", "b"}},
        {"a;", {"a"}},
        {";", {""}},
        {"a;;", {"a", ""}},
    };
    for (const auto& c : splits) EXPECT_EQ(splitByChar(c.first, ';'), c.second) << c.first;

    std::string path = "C:/a\\b//c";
    // The default target is a backslash, so "//" becomes two backslashes.
    unifySeparators(path);
    EXPECT_EQ(path, "C:\\a\\b\\\\c");
    // When '/' is given, the backslashes turn back into slashes.
    unifySeparators(path, "/");
    EXPECT_EQ(path, "C:/a/b//c");
}

}  // namespace
