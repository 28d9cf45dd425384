#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

// How paths are written: Windows style uses '\' (a '/' is turned into '\')
// and counts "X:..." as absolute; POSIX style uses '/' and counts a leading
// '/' as absolute, and a '\' is an ordinary character.
enum class PathStyle { Windows, Posix };

// Replaces every '/' and '\' of the path with the separator.
void unifySeparators(std::string& path, const std::string& separator = "\\");
// The pieces between occurrences of c; inner empty pieces stay, a trailing
// empty piece does not, an empty text gives no pieces.
std::vector<std::string> splitByChar(const std::string& text, char c);

// Everything that decides how one simulator process runs one project.
// Paths under the project directory are held in the "$(PROJDIR)" macro form.
class ProjectSettings {
public:
#ifdef _WIN32
    static constexpr PathStyle kNativePathStyle = PathStyle::Windows;
#else
    static constexpr PathStyle kNativePathStyle = PathStyle::Posix;
#endif

    // Argument selection bits of buildArgumentList / buildArgumentString.
    enum ArgumentBits : uint32_t {
        kArgWorkDir = 0x1,
        kArgEntry = 0x2,
        kArgWritablePath = 0x8,
        kArgResolution = 0x10,
        kArgScale = 0x20,
        kArgConsole = 0x40,
        kArgWriteDebugLog = 0x100,
        kArgPosition = 0x200,
        kArgDebugger = 0x400,
        kArgListen = 0x800,
        kArgSearchPath = 0x1000,
        kArgAll = 0x1FFF,
    };

    enum DebuggerType { kDebuggerNone = 0, kDebuggerLdt = 1, kDebuggerCodeIde = 2, kDebuggerStudio = 3 };

    // The smallest zoom and frame side start-up takes: below them the window
    // shows next to nothing of the game.
    static constexpr float kSmallestZoom = 0.1f;
    static constexpr float kSmallestFrameSide = 32;

    explicit ProjectSettings(PathStyle style = kNativePathStyle);

    PathStyle getPathStyle() const { return _pathStyle; }

    std::string getProjectDir() const { return _projectDir; }
    void setProjectDir(const std::string& dir);
    std::string getEntryScript() const { return _entryScript; }
    void setEntryScript(const std::string& path);
    std::string getPackagePath() const { return _packagePath; }
    void appendPackagePath(const std::string& path);
    std::string getWritablePath() const { return _writablePath; }
    void setWritablePath(const std::string& path);

    mg::Size getFrameSize() const { return _frameSize; }
    void setFrameSize(const mg::Size& size);
    float getFrameScale() const { return _frameScale; }
    void setFrameScale(float scale);
    bool isShowConsole() const { return _showConsole; }
    void setShowConsole(bool show) { _showConsole = show; }
    bool isReservedFlag() const { return _reservedFlag; }
    void setReservedFlag(bool flag) { _reservedFlag = flag; }
    bool isWriteDebugLog() const { return _writeDebugLog; }
    void setWriteDebugLog(bool write) { _writeDebugLog = write; }
    // The window's top left corner on the screen, when one is set.
    mg::Vec2 getWindowOffset() const { return _windowOffset; }
    bool hasWindowOffset() const { return _hasWindowOffset; }
    void setWindowOffset(const mg::Vec2& offset) {
        _windowOffset = offset;
        _hasWindowOffset = true;
    }
    void clearWindowOffset() {
        _windowOffset = mg::Vec2();
        _hasWindowOffset = false;
    }
    int getDebuggerType() const { return _debuggerType; }
    void setDebuggerType(int type) { _debuggerType = type; }
    bool isAppMenu() const { return _appMenu; }
    bool isResizableWindow() const { return _resizableWindow; }
    bool isRetinaDisplay() const { return _retinaDisplay; }
    void setDebugLogPath(const std::string& path) { _debugLogPath = path; }
    int getConsolePort() const { return _consolePort; }
    void setConsolePort(int port) { _consolePort = port; }
    int getUploadPort() const { return _uploadPort; }
    void setUploadPort(int port) { _uploadPort = port; }
    std::string getListenAddress() const { return _listenAddress; }
    void setListenAddress(const std::string& address) { _listenAddress = address; }
    std::vector<std::string> getSearchPaths() const { return _searchPaths; }
    void setSearchPaths(const std::vector<std::string>& paths) { _searchPaths = paths; }

    std::string entryScriptFullPath() const;
    std::string writableFullPath() const;
    std::string debugLogFullPath() const;
    std::vector<std::string> packagePathList() const;
    // The package path for the script engine: macro expanded, '/' separators, ending in ";;".
    std::string expandedPackagePath() const;

    bool frameIsLandscape() const { return _frameSize.width > _frameSize.height; }
    bool frameIsPortrait() const { return _frameSize.height > _frameSize.width; }
    void makeLandscape();
    void makePortrait();

    bool pathsExist() const;
    void logSettings() const;

    bool isAbsolutePath(const std::string& path) const;

    // Reads the options of an argument list (the program path first);
    // answers a line for each value refused, saying what is used instead,
    // also for -resolution, -scale or -position last without its value.
    // Unknown elements are skipped; an option without its value ends parsing.
    std::vector<std::string> applyCommandLine(const std::vector<std::string>& args);
    // True when an argument after the program path is "-h" or "--help".
    static bool asksForHelp(const std::vector<std::string>& args);
    // The usage and one line per option.
    static std::string commandLineHelp();
    // The selected settings as arguments, one text per argument exactly as the
    // new process must receive it (no quoting): the argument vector of a relaunch.
    std::vector<std::string> buildArgumentList(uint32_t mask) const;
    // The same arguments as one command-line text for display and logs: paths
    // always quoted, other values quoted when they need it, by the Windows rules.
    std::string buildArgumentString(uint32_t mask) const;

    // The text in double quotes, with quotes and the backslashes before them
    // (or before the closing quote) escaped so that the Windows argument rules
    // give the text back as one argument.
    static std::string quotePath(const std::string& path);
    // The text as is when it is one argument by the Windows rules, else quotePath.
    static std::string quoteArgument(const std::string& text);

private:
    struct Option;
    static const std::vector<Option>& options();

    struct Argument {
        std::string value;    // as the new process receives it
        std::string display;  // as the argument string shows it
    };
    std::vector<Argument> collectArguments(uint32_t mask) const;

    char separator() const { return _pathStyle == PathStyle::Windows ? '\\' : '/'; }
    void unify(std::string& path) const;
    std::string expandProjectDirMacro(const std::string& path) const;
    std::string collapseProjectDirMacro(const std::string& path) const;
    void normalisePaths();

    PathStyle _pathStyle;
    std::string _projectDir;
    std::string _entryScript;
    std::string _packagePath;
    std::string _writablePath;
    mg::Size _frameSize{960.0f, 640.0f};
    float _frameScale = 1.0f;
    bool _showConsole = true;
    bool _reservedFlag = false;
    bool _writeDebugLog = false;
    mg::Vec2 _windowOffset;
    bool _hasWindowOffset = false;
    int _debuggerType = kDebuggerNone;
    bool _appMenu = true;
    bool _resizableWindow = false;
    bool _retinaDisplay = false;
    std::string _debugLogPath = "debug.log";
    int _consolePort = 6010;
    int _uploadPort = 6020;
    std::string _listenAddress;
    std::vector<std::string> _searchPaths;
};
