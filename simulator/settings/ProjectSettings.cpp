/*
 * Holds the settings of one simulator run and converts them to and from command-line arguments.
 * The settings are the project folder, entry script, writable folder, package and search paths,
 * frame size and zoom, window position and debugging options. Every setter that touches a path
 * calls normalisePaths. That call unifies separators for the chosen style, ends folders with a
 * separator, and rewrites paths as "$(PROJDIR)"-relative; the full-path getters expand the macro
 * again. applyCommandLine feeds arguments through a static option table. collectArguments turns
 * the settings back into arguments, both as a list and as a quoted display string.
 */
#include "simulator/settings/ProjectSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <locale>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

const char kMacro[] = "$(PROJDIR)";
// The length leaves out the terminating null, so it is 10.
const size_t kMacroLength = sizeof kMacro - 1;
// These are the blanks isspace knows in the C locale; they are skipped before a number, as atoi
// does.
const char kBlanks[] = " \t\n\v\f\r";

// A text shorter than the macro compares unequal, so it gives false.
bool startsWithMacro(const std::string& path) { return path.compare(0, kMacroLength, kMacro) == 0; }

// The cast keeps chars above 127 from reaching isdigit as negative values.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The integer that leads the text, as atoi reads it, clamped to int.
int leadingInt(const std::string& text) {
    size_t i = text.find_first_not_of(kBlanks);
    if (i == std::string::npos) return 0;
    bool negative = false;
    // Only one sign is read, so "+-5" stops at the '-' and gives 0.
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    const long long limit = static_cast<long long>(INT_MAX) + 1;
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        value = std::min(limit, value * 10 + (text[i] - '0'));
    if (negative) return static_cast<int>(-value);
    return static_cast<int>(std::min(value, static_cast<long long>(INT_MAX)));
}

// The decimal number (sign, fraction, exponent) that leads the text; none
// when there is none or it does not fit a float.
std::optional<float> leadingFloat(const std::string& text) {
    size_t i = text.find_first_not_of(kBlanks);
    if (i == std::string::npos) return std::nullopt;
    // A '+' is skipped here because from_chars accepts only a '-' sign.
    if (text[i] == '+') ++i;
    const size_t start = i;
    if (i < text.size() && text[i] == '-') ++i;
    size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && isDigit(text[i]); ++i) ++digits;
    // Digits are counted on both sides of the point, so ".5" and "5." are numbers but "." and "-"
    // alone are not.
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        // An 'e' is taken only when digits follow it, so in "2e" or "2e+" the number is just "2".
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) ++j;
            i = j;
        }
    }
    float value = 0.0f;
    auto result = std::from_chars(text.data() + start, text.data() + i, value);
    // from_chars ignores the global locale. A value beyond float's range gives
    // result_out_of_range, so it yields no number.
    if (result.ec != std::errc()) return std::nullopt;
    return value;
}

// Towards zero, clamped to int (NaN gives 0).
int truncToInt(float value) {
    if (std::isnan(value)) return 0;
    // The bounds are tested as floats before the cast, because casting an out-of-range float to
    // int is undefined. 2147483648.0f is exactly one more than INT_MAX.
    if (value >= 2147483648.0f) return INT_MAX;
    if (value < -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

std::string formatScale(float scale) {
    std::ostringstream out;
    // The classic locale keeps '.' as the decimal point. Precision 2 means two significant digits:
    // 0.5 gives "0.5", 0.75 gives "0.75" and 0.333 gives "0.33".
    out.imbue(std::locale::classic());
    out.precision(2);
    out << scale;
    return out.str();
}

// Whether an integer leads the text, as atoi reads it.
bool hasLeadingInt(const std::string& text) {
    size_t i = text.find_first_not_of(kBlanks);
    if (i != std::string::npos && (text[i] == '+' || text[i] == '-')) ++i;
    return i < text.size() && isDigit(text[i]);
}

// Reads the two integers of "<a><sep><b>"; false when sep is missing or
// first, or when either side does not begin with an integer.
bool splitPair(const std::string& value, char sep, int& a, int& b) {
    size_t at = value.find(sep);
    // Example: "960x640" with 'x' gives 960 and 640. "x640" and "960x" are refused, and
    // "960x640x2" reads "640x2" as 640.
    if (at == std::string::npos || at == 0) return false;
    const std::string first = value.substr(0, at), second = value.substr(at + 1);
    if (!hasLeadingInt(first) || !hasLeadingInt(second)) return false;
    a = leadingInt(first);
    b = leadingInt(second);
    return true;
}

// printf into a string.
template <class... Args>
std::string format(const char* pattern, Args... args) {
    // The first call only measures. The second call writes into a string of that length, and the
    // +1 covers the null that std::string keeps past its end. A negative count gives an empty
    // string.
    const int size = std::snprintf(nullptr, 0, pattern, args...);
    std::string out(static_cast<size_t>(std::max(size, 0)), '\0');
    std::snprintf(out.data(), out.size() + 1, pattern, args...);
    return out;
}

std::string join(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) out += separator;
        out += pieces[i];
    }
    return out;
}

// Any type other than the three named ones is logged as "none".
const char* debuggerName(int type) {
    switch (type) {
        case ProjectSettings::kDebuggerLdt: return "Eclipse LDT";
        case ProjectSettings::kDebuggerCodeIde: return "Morrowgate Code IDE";
        case ProjectSettings::kDebuggerStudio: return "Morrowgate Studio";
        default: return "none";
    }
}

}  // namespace

void unifySeparators(std::string& path, const std::string& separator) {
    // Both '/' and '\' become the separator. The search resumes after the inserted text, so a
    // separator that contains a slash is not rewritten again. Example: "a/b\c" with "/" gives
    // "a/b/c".
    size_t pos = path.find_first_of("/\\");
    while (pos != std::string::npos) {
        path.replace(pos, 1, separator);
        pos = path.find_first_of("/\\", pos + separator.size());
    }
}

std::vector<std::string> splitByChar(const std::string& text, char c) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Empty pieces between separators are kept, but a trailing separator adds none and an empty
    // text gives no pieces: "a;;b;" gives "a", "" and "b".
    while (start < text.size()) {
        size_t end = text.find(c, start);
        if (end == std::string::npos) end = text.size();
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

ProjectSettings::ProjectSettings(PathStyle style) : _pathStyle(style) {
    // The default entry script is stored macro-relative. For the Windows style, normalisePaths
    // turns its slashes into backslashes.
    _entryScript = std::string(kMacro) + "/src/main.lua";
    normalisePaths();
}

void ProjectSettings::setProjectDir(const std::string& dir) {
    _projectDir = dir;
    // normalisePaths touches every path, so setting the project folder also fills an empty
    // writable path with that folder.
    normalisePaths();
}

void ProjectSettings::setEntryScript(const std::string& path) {
    _entryScript = path;
    normalisePaths();
}

void ProjectSettings::setWritablePath(const std::string& path) {
    _writablePath = path;
    normalisePaths();
}

void ProjectSettings::appendPackagePath(const std::string& path) {
    if (path.empty()) return;
    // An empty path is ignored instead of adding an empty piece.
    if (!_packagePath.empty()) _packagePath += ';';
    _packagePath += path;
    normalisePaths();
}

void ProjectSettings::setFrameSize(const mg::Size& size) {
    // A size with a side of zero or less, or a NaN side, is ignored and the old size stays.
    if (size.width > 0 && size.height > 0) _frameSize = size;
}

void ProjectSettings::setFrameScale(float scale) {
    // Zero, negative and NaN zooms are ignored.
    if (scale > 0) _frameScale = scale;
}

std::string ProjectSettings::entryScriptFullPath() const { return expandProjectDirMacro(_entryScript); }

std::string ProjectSettings::writableFullPath() const { return expandProjectDirMacro(_writablePath); }

std::string ProjectSettings::debugLogFullPath() const {
    // A relative log path is placed inside the project folder, which normalisePaths keeps ending
    // with a separator.
    return isAbsolutePath(_debugLogPath) ? _debugLogPath : _projectDir + _debugLogPath;
}

std::vector<std::string> ProjectSettings::packagePathList() const {
    std::vector<std::string> list;
    for (auto& piece : splitByChar(_packagePath, ';'))
        if (!piece.empty()) list.push_back(std::move(piece));
    return list;
}

std::string ProjectSettings::expandedPackagePath() const {
    std::string path = _packagePath;
    // The search resumes after the inserted folder, so a folder whose own name contains the macro
    // is not expanded again.
    for (size_t pos = path.find(kMacro); pos != std::string::npos;
         pos = path.find(kMacro, pos + _projectDir.size()))
        path.replace(pos, kMacroLength, _projectDir);
    // A non-empty result always ends in ";;" whether or not it already ended in ';'; an empty
    // package path gives ";".
    if (!path.empty() && path.back() != ';') path += ';';
    path += ';';
    // In the Windows style the separators become '/' here, unlike the stored paths, which use
    // backslashes.
    if (_pathStyle == PathStyle::Windows) unifySeparators(path, "/");
    return path;
}

void ProjectSettings::makeLandscape() {
    if (!(_frameSize.width > _frameSize.height)) std::swap(_frameSize.width, _frameSize.height);
}

void ProjectSettings::makePortrait() {
    if (_frameSize.width > _frameSize.height) std::swap(_frameSize.width, _frameSize.height);
}

bool ProjectSettings::pathsExist() const {
    auto* files = mg::FileUtils::getInstance();
    // All three must exist: the project folder, the expanded writable folder and the expanded
    // entry script.
    return files->isDirectoryExist(_projectDir) && files->isDirectoryExist(writableFullPath()) &&
           files->isFileExist(entryScriptFullPath());
}

void ProjectSettings::logSettings() const {
    mg::log("Project Config:");
    mg::log("    project dir: %s", _projectDir.c_str());
    mg::log("    writable path: %s", _writablePath.empty() ? "-" : _writablePath.c_str());
    mg::log("    script file: %s", _entryScript.c_str());
    mg::log("    frame size: %0.0f x %0.0f", _frameSize.width, _frameSize.height);
    mg::log("    frame scale: %0.2f", _frameScale);
    mg::log("    show console: %s", _showConsole ? "YES" : "NO");
    if (_writeDebugLog) {
        std::string path = debugLogFullPath();
        mg::log("    write debug log: %s (%s)", path.c_str(), path.c_str());
    } else {
        mg::log("    write debug log: %s (%s)", "NO", "");
    }
    mg::log("    listen: %s", _listenAddress.c_str());
    mg::log("    debugger: %s", debuggerName(_debuggerType));
    mg::log("    add searching path:");
    for (const auto& path : _searchPaths) mg::log("        %s", path.c_str());
    mg::log("\n\n");
}

bool ProjectSettings::isAbsolutePath(const std::string& path) const {
    // A Windows path counts as absolute only with a colon after its first character and at least
    // one more character. So "C:" alone, or a path starting with two backslashes, is relative.
    if (_pathStyle == PathStyle::Windows) return path.size() > 2 && path[1] == ':';
    return !path.empty() && path[0] == '/';
}

void ProjectSettings::unify(std::string& path) const {
    // Only the Windows style rewrites separators; other styles keep the text as given.
    if (_pathStyle == PathStyle::Windows) unifySeparators(path, "\\");
}

std::string ProjectSettings::expandProjectDirMacro(const std::string& path) const {
    if (isAbsolutePath(path)) return path;
    if (path.empty()) return _projectDir;
    if (!startsWithMacro(path)) return path;
    size_t rest = kMacroLength;
    if (rest < path.size() && path[rest] == separator()) ++rest;
    // Example, with separator '/' and project folder "/home/p/": "$(PROJDIR)/src/main.lua" gives
    // "/home/p/src/main.lua". The separator after the macro is dropped because the folder already
    // ends in one.
    return _projectDir + path.substr(rest);
}

std::string ProjectSettings::collapseProjectDirMacro(const std::string& path) const {
    // Collapsed paths begin with this: the macro followed by the separator.
    const std::string macroDir = kMacro + std::string(1, separator());
    if (isAbsolutePath(path)) {
        if (!_projectDir.empty() && path.compare(0, _projectDir.size(), _projectDir) == 0)
            return macroDir + path.substr(_projectDir.size());
        return path;
    }
    // Any other relative path, even an empty one, is put under the macro, so "src/main.lua"
    // becomes "$(PROJDIR)/src/main.lua".
    return startsWithMacro(path) ? path : macroDir + path;
}

void ProjectSettings::normalisePaths() {
    const char sep = separator();
    unify(_projectDir);
    unify(_entryScript);
    unify(_writablePath);
    unify(_packagePath);
    // The project folder gets its trailing separator before it is copied or used as a prefix, so
    // the later prefix tests match it.
    if (!_projectDir.empty() && _projectDir.back() != sep) _projectDir += sep;
    // An empty writable path defaults to the project folder, which the collapse below turns into
    // the macro followed by the separator.
    if (!_projectDir.empty() && _writablePath.empty()) _writablePath = _projectDir;
    if (!_writablePath.empty() && _writablePath.back() != sep) _writablePath += sep;
    _writablePath = collapseProjectDirMacro(_writablePath);
    _entryScript = collapseProjectDirMacro(_entryScript);
    // The package path is split, each piece is collapsed, and the pieces are joined again; this
    // also drops empty pieces.
    std::vector<std::string> pieces = packagePathList();
    for (auto& piece : pieces) piece = collapseProjectDirMacro(piece);
    _packagePath = join(pieces, ";");
}

// An option of the command line: a flag, or an option that takes the next
// argument as its value; with the line of the help that shows it.
struct ProjectSettings::Option {
    // The exact argument that selects this option; matching is whole-word and case-sensitive.
    const char* name;
    const char* value;  // the value's placeholder in the help; null for a flag
    const char* help;
    // A non-null flag makes applyCommandLine treat the option as taking no value; options that
    // take values leave it null.
    void (*flag)(ProjectSettings&);
    // Takes the value, or adds a line saying why it is refused to `refusals`.
    void (*withValue)(ProjectSettings&, const std::string&, std::vector<std::string>& refusals);
    // For an option whose value is refused with a line: the line when the
    // command line ends before its value. Null for one that says nothing.
    void (*withoutValue)(ProjectSettings&, std::vector<std::string>& refusals) = nullptr;
};

const std::vector<ProjectSettings::Option>& ProjectSettings::options() {
    using S = ProjectSettings;
    using V = const std::string&;
    using R = std::vector<std::string>&;
    // The table is built on the first call. Its order is the order of the help, and
    // applyCommandLine runs the first entry whose name matches.
    static const Option table[] = {
        {"-workdir", "DIR", "the project folder: config.json, src/main.lua and the game's files", nullptr,
         [](S& s, V v, R) { s.setProjectDir(v); }},
        {"-resolution", "WxH", "frame size in pixels (default 960x640, or config.json's)", nullptr,
         [](S& s, V v, R refusals) {
             int w, h;
             const mg::Size now = s.getFrameSize();
             // Example: "1024x768" sets the frame. "1024" is refused as not WxH, and "0x768" or
             // "-5x10" as too small; the refusal names the size kept.
             if (!splitPair(v, 'x', w, h))
                 refusals.push_back(format("Frame size %s refused: it is not WxH; using %0.0f x %0.0f", v.c_str(),
                                           now.width, now.height));
             else if (w <= 0 || h <= 0)
                 refusals.push_back(format("Frame size %d x %d refused: the smallest frame is %0.0f x %0.0f pixels; "
                                           "using %0.0f x %0.0f",
                                           w, h, kSmallestFrameSide, kSmallestFrameSide, now.width, now.height));
             else
                 s.setFrameSize(mg::Size(w, h));
         },
         [](S& s, R refusals) {
             const mg::Size now = s.getFrameSize();
             refusals.push_back(
                 format("Frame size refused: -resolution has no value; using %0.0f x %0.0f", now.width, now.height));
         }},
        {"-landscape", nullptr, "frame size 960x640", [](S& s) { s.setFrameSize(mg::Size(960, 640)); }, nullptr},
        {"-portrait", nullptr, "frame size 640x960", [](S& s) { s.setFrameSize(mg::Size(640, 960)); }, nullptr},
        {"-scale", "ZOOM", "window zoom, taken when a project folder is set (0.5: half size)", nullptr,
         [](S& s, V v, R refusals) {
             const std::optional<float> zoom = leadingFloat(v);
             // A trailing text after the number is ignored, so "0.5x" zooms to 0.5, while "abc"
             // and "-1" are refused.
             if (!zoom)
                 refusals.push_back(format("Zoom %s refused: it is not a number; using %0.2f", v.c_str(), s._frameScale));
             else if (!(*zoom > 0))
                 refusals.push_back(format("Zoom %s refused: the smallest zoom is %0.2f; using %0.2f", v.c_str(),
                                           kSmallestZoom, s._frameScale));
             else
                 s.setFrameScale(*zoom);
         },
         [](S& s, R refusals) {
             refusals.push_back(format("Zoom refused: -scale has no value; using %0.2f", s._frameScale));
         }},
        {"-retina-display", nullptr, "the frame is multiplied by the screen scale instead of zoomed",
         [](S& s) { s._retinaDisplay = true; }, nullptr},
        {"-position", "X,Y", "window position on the screen", nullptr,
         [](S& s, V v, R refusals) {
             int x, y;
             // Any pair of integers is taken, negative ones included, and a bad value clears an
             // earlier position.
             if (splitPair(v, ',', x, y)) {
                 s.setWindowOffset(mg::Vec2(x, y));
             } else {
                 refusals.push_back(format("Position %s refused: it is not X,Y; the system places the window", v.c_str()));
                 s.clearWindowOffset();
             }
         },
         [](S& s, R refusals) {
             refusals.push_back("Position refused: -position has no value; the system places the window");
             s.clearWindowOffset();
         }},
        {"-write-debug-log", "FILE", "every log line also goes to FILE (relative: in the project folder)", nullptr,
         [](S& s, V v, R) {
             s.setDebugLogPath(v);
             s.setWriteDebugLog(true);
         }},
        {"-writable-path", "DIR", "the folder the game writes to (default: the project folder)", nullptr,
         [](S& s, V v, R) { s.setWritablePath(v); }},
        {"-entry", "FILE", "entry script kept for relaunches (the run starts src/main.lua)", nullptr,
         [](S& s, V v, R) { s.setEntryScript(v); }},
        {"-search-path", "A;B", "search paths kept for relaunches", nullptr,
         [](S& s, V v, R) { s.setSearchPaths(splitByChar(v, ';')); }},
        {"-console", "enable|disable", "kept for relaunches", nullptr,
         [](S& s, V v, R) { s.setShowConsole(v == "enable"); }},
        {"-debugger", "codeide|studio", "kept for relaunches", nullptr,
         [](S& s, V v, R) {
             // Any other value leaves the debugger type as it was.
             if (v == "codeide") s.setDebuggerType(kDebuggerCodeIde);
             else if (v == "studio") s.setDebuggerType(kDebuggerStudio);
         }},
        {"-listen", "ADDRESS", "kept for relaunches", nullptr, [](S& s, V v, R) { s.setListenAddress(v); }},
        {"-app-menu", nullptr, "kept in the settings", [](S& s) { s._appMenu = true; }, nullptr},
        {"-resize-window", nullptr, "kept in the settings", [](S& s) { s._resizableWindow = true; }, nullptr},
        {"-port", nullptr, "not supported: logs TODO:", [](S&) { mg::log("TODO:"); }, nullptr},
    };
    // The vector is copied from the table once and shared by every later call.
    static const std::vector<Option> all(std::begin(table), std::end(table));
    return all;
}

std::vector<std::string> ProjectSettings::applyCommandLine(const std::vector<std::string>& args) {
    std::vector<std::string> refusals;
    for (size_t i = 0; i < args.size(); ++i) {
        // An argument that matches no option is skipped without a refusal.
        for (const Option& option : options()) {
            if (args[i] != option.name) continue;
            if (option.flag) {
                option.flag(*this);
            } else {
                if (i + 1 >= args.size()) {  // an option without its value ends parsing
                    if (option.withoutValue) option.withoutValue(*this, refusals);
                    return refusals;
                }
                // The value is consumed even when it looks like an option, so "-workdir -scale"
                // sets the folder to "-scale".
                option.withValue(*this, args[++i], refusals);
            }
            break;
        }
    }
    return refusals;
}

bool ProjectSettings::asksForHelp(const std::vector<std::string>& args) {
    // The first argument is not tested, and an empty list gives false.
    return std::any_of(args.begin() + std::min<size_t>(args.size(), 1), args.end(),
                       [](const std::string& arg) { return arg == "-h" || arg == "--help"; });
}

std::string ProjectSettings::commandLineHelp() {
    std::ostringstream out;
    out << "Usage: morrowgate-sim -workdir DIR [OPTIONS]\n"
        << "       morrowgate-sim DIR\n"
        << "Runs the game project in DIR: its src/main.lua, with the settings of its config.json.\n"
        << "Options:\n";
    const auto line = [&out](const std::string& names, const char* help) {
        // Names are padded to a 30-character column; a longer name gets a single space before its
        // help.
        out << "  " << names << std::string(names.size() < 30 ? 30 - names.size() : 1, ' ') << help << "\n";
    };
    for (const Option& option : options())
        line(option.value ? std::string(option.name) + " " + option.value : option.name, option.help);
    line("-h, --help", "this help");
    return out.str();
}

std::vector<ProjectSettings::Argument> ProjectSettings::collectArguments(uint32_t mask) const {
    std::vector<Argument> out;
    // Each argument adds two entries, the name and then its value, each with the text used in the
    // display string.
    auto option = [&out](const char* name, std::string value, std::string display) {
        out.push_back({name, name});
        out.push_back({std::move(value), std::move(display)});
    };
    auto path = [&option](const char* name, const std::string& p) { option(name, p, quotePath(p)); };
    auto plain = [&option](const char* name, const std::string& v) { option(name, v, quoteArgument(v)); };

    // An argument is emitted only when its bit is in the mask, and most only when they also hold
    // something.
    if ((mask & kArgWorkDir) && !_projectDir.empty()) path("-workdir", _projectDir);
    const std::string entry = entryScriptFullPath();
    // The entry and writable paths are written expanded, so the arguments carry full paths instead
    // of the macro.
    if ((mask & kArgEntry) && !entry.empty()) path("-entry", entry);
    const std::string writable = writableFullPath();
    if ((mask & kArgWritablePath) && !writable.empty()) path("-writable-path", writable);
    if (mask & kArgResolution)
        plain("-resolution", std::to_string(truncToInt(_frameSize.width)) + "x" +
                                 std::to_string(truncToInt(_frameSize.height)));
    // A zoom is passed only when it is below 1; a zoom of 1 or more is left out.
    if ((mask & kArgScale) && _frameScale < 1.0f) plain("-scale", formatScale(_frameScale));
    if ((mask & kArgWriteDebugLog) && _writeDebugLog) plain("-write-debug-log", debugLogFullPath());
    if (mask & kArgConsole) plain("-console", _showConsole ? "enable" : "disable");
    if ((mask & kArgPosition) && _hasWindowOffset)
        plain("-position", std::to_string(truncToInt(_windowOffset.x)) + "," +
                               std::to_string(truncToInt(_windowOffset.y)));
    // Only the two named debugger types are written; any other type adds nothing.
    if ((mask & kArgDebugger) && _debuggerType == kDebuggerCodeIde) plain("-debugger", "codeide");
    if ((mask & kArgDebugger) && _debuggerType == kDebuggerStudio) plain("-debugger", "studio");
    if ((mask & kArgListen) && !_listenAddress.empty()) plain("-listen", _listenAddress);
    if ((mask & kArgSearchPath) && !_searchPaths.empty()) {
        std::vector<std::string> quoted;
        for (const auto& p : _searchPaths) quoted.push_back(quotePath(p));
        // The search paths go as one ';'-joined value, and each path is quoted separately in the
        // display text.
        option("-search-path", join(_searchPaths, ";"), join(quoted, ";"));
    }
    return out;
}

std::vector<std::string> ProjectSettings::buildArgumentList(uint32_t mask) const {
    std::vector<std::string> list;
    // The values are the unquoted texts, for passing as separate arguments.
    for (auto& arg : collectArguments(mask)) list.push_back(std::move(arg.value));
    return list;
}

std::string ProjectSettings::buildArgumentString(uint32_t mask) const {
    std::vector<std::string> shown;
    for (auto& arg : collectArguments(mask)) shown.push_back(std::move(arg.display));
    // The display text joins the quoted forms with spaces into one command string.
    return join(shown, " ");
}

std::string ProjectSettings::quotePath(const std::string& path) {
    std::string out = "\"";
    size_t backslashes = 0;
    for (char c : path) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled and the quote escaped; others stay.
        out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        out += c;
        backslashes = 0;
    }
    out.append(backslashes * 2, '\\');  // before the closing quote
    out += '"';
    return out;
}

std::string ProjectSettings::quoteArgument(const std::string& text) {
    // Text without blanks or quotes is returned bare. Empty text is quoted, so it still counts as
    // an argument.
    if (!text.empty() && text.find_first_of(" \t\n\v\"") == std::string::npos) return text;
    return quotePath(text);
}
