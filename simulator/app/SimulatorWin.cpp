/*
 * Runs the simulator's game window. startAndRun reads config.json and then the command line into
 * _project, fits the zoom, frame and position to the view and screen, creates the GL view, hooks
 * its window procedure, builds the View menu and runs the application loop. Window messages become
 * AppEvents dispatched to the listeners that buildMenus registers; a menu choice either changes
 * the zoom in place or relaunches with a changed copy of the settings. The file-scope state is
 * shared: g_arguments must be set by setArguments before startAndRun, g_instance serves the static
 * window procedure and the log observer, and g_successor, which replaceOnEnd fills, is run in this
 * process's place after the loop.
 */
#include "simulator/app/SimulatorWin.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>

#include <rapidjson/document.h>

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerCustom.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/SignalMask.h"
#include "engine/view/CloseRequests.h"
#include "engine/view/GLViewImpl.h"
#include "simulator/app/AppDelegate.h"
#include "desktop/Dialogs.h"
#include "desktop/Display.h"
#include "desktop/Process.h"
#include "desktop/Window.h"
#include "simulator/app/AppEvent.h"
#include "simulator/settings/ConfigFileReader.h"
#include "simulator/settings/DeviceInfo.h"
#include "simulator/settings/LanguageTable.h"
#include "simulator/settings/ScreenSizePresets.h"
#include "simulator/player/PlayerMenuServiceWin.h"
#include "simulator/player/PlayerWin.h"

namespace {

// The instance getInstance makes; the destructor clears it, and the window procedure and log
// observer do nothing without it.
SimulatorWin* g_instance = nullptr;
// The full command line with the program name first, so args[1] is the first real argument.
std::vector<std::string> g_arguments;
// The game window's procedure before start-up hooked it.
desktop::WindowProcedure g_previousProcedure;
// What this process runs in its own place once its loop has ended; empty for nothing.
std::vector<std::string> g_successor;

// The event names of AppEventKind's two kinds; buildMenus listens for both.
const char kMenuEventName[] = "APP.EVENT";
const char kDropEventName[] = "APP.EVENT.DROP";
// Menu ids are a prefix followed by a zoom percent or a preset index, which handleMenuEvent parses
// back from the id.
const char kZoomPrefix[] = "VIEW_SCALE_MENU_";
const char kPresetPrefix[] = "VIEWSIZE_ITEM_MENU_";
constexpr uint16_t kAboutCommand = 32778;
constexpr int kMenuOrder = 9999;  // after the parent's earlier entries

// This only compares at position 0, so an empty prefix always matches.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Towards zero, clamped to int (NaN gives 0).
int toInt(float value) {
    // 2147483648 is 2^31, the first float above INT_MAX; for example 3e9 gives INT_MAX and -1.7
    // gives -1.
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return INT_MAX;
    if (value < -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

// The text itself is answered when the table has no entry for the user's language.
std::string translate(const std::string& text) {
    return LanguageTable::getInstance()->translate(DeviceInfo::getInstance()->userLanguage(), text);
}

// Every log line goes to the debug log file as well, while it is open.
void appendLogLine(const std::string& line) {
    if (g_instance) g_instance->appendDebugLog(line);
}

// The event reaches its listeners before this call returns.
void dispatchNow(mg::EventCustom* event) { mg::Director::getInstance()->getEventDispatcher()->dispatchEvent(event); }

// Keeps left, top and width; adds the menu bar's height to the height, so
// that the bar does not take room from the view.
void growByMenuBar(desktop::Window* window) {
    const desktop::WindowRect rect = window->getRect();
    window->move(rect.left, rect.top, rect.width(), rect.height() + desktop::Display::menuBarHeight(), false);
}

// One line when the project cannot run: its folder is missing or holds no
// entry script. Without a project folder the working directory serves.
void reportMissingProject(const std::string& projectDir) {
    namespace fs = std::filesystem;
    // The error_code overloads keep filesystem failures from throwing; a failed check counts as a
    // missing folder or file.
    std::error_code error;
    if (projectDir.empty()) {
        const fs::path directory = fs::current_path(error);
        if (!fs::is_regular_file(directory / kEntryScript, error))
            mg::log("No project folder given, and the working directory %s/ has no %s", directory.c_str(),
                    kEntryScript);
    } else if (!fs::is_directory(projectDir, error)) {
        mg::log("Project folder %s does not exist", projectDir.c_str());
    } else if (!fs::is_regular_file(fs::path(projectDir) / kEntryScript, error)) {
        mg::log("Project folder %s has no %s", projectDir.c_str(), kEntryScript);
    }
}

constexpr float kSmallestZoom = ProjectSettings::kSmallestZoom;
constexpr float kSmallestFrameSide = ProjectSettings::kSmallestFrameSide;
// How much of the window, from its top left corner, a position keeps on the screen.
constexpr int kShownCorner = 64;

// Refuses, with a line naming the limit, a zoom or frame size below the
// smallest, or whose drawing the view could not hold at the zooms start-up
// shows it with (the screen scale, then the settings' zoom when a project
// folder is set); zoom 1 or the default frame takes its place. A drawing no
// larger than the default frame is not asked about: were it refused, nothing
// could be shown.
void fitFrameToView(ProjectSettings& settings, float screenScale) {
    // A default-constructed ProjectSettings supplies the fallback frame.
    const mg::Size defaultFrame = ProjectSettings().getFrameSize();
    // This check and the next refuse values below the smallest allowed before any drawing size is
    // worked out.
    if (settings.getFrameScale() < kSmallestZoom) {
        mg::log("Zoom %g refused: the smallest zoom is %0.2f; using 1.00", settings.getFrameScale(), kSmallestZoom);
        settings.setFrameScale(1.0f);
    }
    const mg::Size asked = settings.getFrameSize();
    if (asked.width < kSmallestFrameSide || asked.height < kSmallestFrameSide) {
        mg::log("Frame size %0.0f x %0.0f refused: the smallest frame is %0.0f x %0.0f pixels; using %0.0f x %0.0f",
                asked.width, asked.height, kSmallestFrameSide, kSmallestFrameSide, defaultFrame.width,
                defaultFrame.height);
        settings.setFrameSize(defaultFrame);
    }
    const bool retina = settings.isRetinaDisplay();
    // The drawing for a frame. A retina frame is scaled by the screen scale and drawn at zoom 1;
    // otherwise the zoom at start is the screen scale. With a project folder, the later applyZoom
    // can raise the zoom to the settings' value, so the larger of the two is tested.
    const auto drawingFor = [&](const mg::Size& frame, float zoom) {
        const float zoomAtStart = retina ? 1.0f : screenScale;
        const float largestZoom = settings.getProjectDir().empty() ? zoomAtStart : std::max(zoomAtStart, zoom);
        return mg::GLViewImpl::drawingSizeFor(retina ? frame * screenScale : frame, largestZoom);
    };
    // A drawing within a square of the default frame's longer side always passes. A largest size
    // with a zero side counts as unknown and refuses nothing.
    const auto refused = [&](const mg::Size& drawing) {
        const float defaultSide = std::max(defaultFrame.width, defaultFrame.height);
        if (drawing.width <= defaultSide && drawing.height <= defaultSide) return false;
        const mg::Size largest = mg::GLViewImpl::largestDrawingSize();
        const bool known = largest.width > 0 && largest.height > 0;
        return known && !(drawing.width <= largest.width && drawing.height <= largest.height);
    };

    const float zoom = settings.getFrameScale();
    // The first test uses the default frame with the asked zoom, so a refusal here is laid on the
    // zoom alone. The second test uses the asked frame with whatever zoom survived.
    mg::Size drawing = drawingFor(defaultFrame, zoom);
    if (refused(drawing)) {
        const mg::Size largest = mg::GLViewImpl::largestDrawingSize();
        mg::log("Zoom %0.2f refused: the frame %0.0f x %0.0f would need %0.0f x %0.0f pixels and the view can draw at "
                "most %0.0f x %0.0f; using 1.00",
                zoom, defaultFrame.width, defaultFrame.height, drawing.width, drawing.height, largest.width,
                largest.height);
        settings.setFrameScale(1.0f);
    }
    const mg::Size frame = settings.getFrameSize();
    drawing = drawingFor(frame, settings.getFrameScale());
    if (refused(drawing)) {
        const mg::Size largest = mg::GLViewImpl::largestDrawingSize();
        mg::log("Frame size %0.0f x %0.0f refused: it needs %0.0f x %0.0f pixels and the view can draw at most "
                "%0.0f x %0.0f; using %0.0f x %0.0f",
                frame.width, frame.height, drawing.width, drawing.height, largest.width, largest.height,
                defaultFrame.width, defaultFrame.height);
        settings.setFrameSize(defaultFrame);
    }
}

// Refuses, with a line naming the limit, a window position that would leave
// less than kShownCorner pixels of the window's top left corner on the
// screen; the window is then placed as the system places it.
void fitPositionToScreen(ProjectSettings& settings) {
    const mg::Vec2 offset = settings.getWindowOffset();
    int width = 0, height = 0;
    // Nothing is done when no offset was given or the screen size is unknown.
    if (!settings.hasWindowOffset() || !desktop::Display::screenSize(width, height)) return;
    // On a 1920 x 1080 screen, the corner must lie within 0,0 and 1856,1016.
    const int right = width - kShownCorner, bottom = height - kShownCorner;
    if (offset.x >= 0 && offset.y >= 0 && offset.x <= right && offset.y <= bottom) return;
    mg::log("Position %0.0f,%0.0f refused: the window's top left corner must lie within 0,0 and %d,%d on the %d x %d "
            "screen; the system places the window",
            offset.x, offset.y, right, bottom, width, height);
    settings.clearWindowOffset();
}

// The zoom at which a window of the frame, with the menu bar, fits the
// screen: the zoom asked when it fits, else the largest that does (with a
// line saying so), no smaller than the smallest zoom.
float fitZoomToScreen(const mg::Size& frame, float zoom) {
    int width = 0, height = 0;
    // With an unknown screen size, the asked zoom stands.
    if (!desktop::Display::screenSize(width, height)) return zoom;
    const int bar = desktop::Display::menuBarHeight();
    // The window's width and height in pixels, with the menu bar added to the height.
    const int asked[2] = {toInt(frame.width * zoom), toInt(frame.height * zoom) + bar};
    if (asked[0] <= width && asked[1] <= height) return zoom;
    // For example, a 960 x 640 frame at zoom 2 with a 20-pixel bar on a 1920 x 1080 screen asks
    // for 1920 x 1300. The fit is min(2, 1060/640 ≈ 1.656), which floors to 1.65.
    const float fits = std::min(width / frame.width, (height - bar) / frame.height);
    const float fitted = std::max(kSmallestZoom, std::floor(fits * 100) / 100);
    mg::log("Zoom %0.2f replaced: the window would be %d x %d pixels on the %d x %d screen; using %0.2f", zoom, asked[0],
            asked[1], width, height, fitted);
    return fitted;
}

// Null when there is no view or the view is not a GLViewImpl.
desktop::Window* currentViewWindow() {
    auto* view = dynamic_cast<mg::GLViewImpl*>(mg::Director::getInstance()->getOpenGLView());
    return view ? view->getNativeWindow() : nullptr;
}

// The About dialog resource: caption, font, style and its two controls.
const desktop::DialogTemplate& aboutDialogTemplate() {
    constexpr uint32_t wsPopup = 0x80000000, wsCaption = 0x00C00000, wsSysMenu = 0x00080000;
    constexpr uint32_t dsModalFrame = 0x80, dsSetFont = 0x40, dsFixedSys = 0x8;
    constexpr uint32_t wsVisible = 0x10000000, wsTabStop = 0x00010000, wsGroup = 0x00020000;
    constexpr uint32_t bsDefPushButton = 0x1, ssCenter = 0x1;
    // The template is built on the first call and shared by every later About dialog.
    static const desktop::DialogTemplate dialog = [&] {
        desktop::DialogTemplate t;
        t.caption = "About Simulator";
        t.fontName = "MS Shell Dlg";
        t.pointSize = 8;
        t.weight = 400;
        t.style = wsPopup | wsCaption | wsSysMenu | dsModalFrame | dsSetFont | dsFixedSys;
        t.rect = {0, 0, 243, 94};
        t.controls = {
            {desktop::dlgflag::IdOk, "Button", "OK", bsDefPushButton | wsVisible | wsTabStop, {173, 69, 63, 18}},
            {-1, "Static", "Morrowgate Simulator", ssCenter | wsVisible | wsGroup, {28, 23, 173, 17}},
        };
        return t;
    }();
    return dialog;
}

intptr_t aboutDialogProcedure(desktop::ModalDialog* dialog, uint32_t message, uintptr_t wParam, intptr_t) {
    if (message == desktop::dlgmsg::InitDialog) return 1;
    if (message == desktop::dlgmsg::Command) {
        // The control id is the low 16 bits of wParam; OK and Cancel both end the dialog with that
        // id.
        const int id = static_cast<int>(wParam & 0xFFFF);
        if (id == desktop::dlgflag::IdOk || id == desktop::dlgflag::IdCancel) {
            dialog->end(id);
            return 1;
        }
    }
    // Every other message answers 0.
    return 0;
}

}  // namespace

// 96 dpi gives 1, 120 gives 1.25, 144 gives 1.5, and 192 and above give 2.
float screenScaleForDpi(int dpi) {
    if (dpi < 120) return 1.0f;
    if (dpi < 144) return 1.25f;
    if (dpi < 192) return 1.5f;
    return 2.0f;
}

SimulatorWin* SimulatorWin::getInstance() {
    if (!g_instance) g_instance = new SimulatorWin();
    return g_instance;
}

SimulatorWin::SimulatorWin() = default;

// The log observer is removed before the file closes, so no line is written to a closed file.
// g_instance is only cleared when it is this object.
SimulatorWin::~SimulatorWin() {
    delete _app;
    _app = nullptr;
    mg::logsink::removeObserver(appendLogLine);
    if (_writeDebugLogFile) std::fclose(_writeDebugLogFile);
    _writeDebugLogFile = nullptr;
    if (g_instance == this) g_instance = nullptr;
}

void SimulatorWin::setArguments(std::vector<std::string> arguments) { g_arguments = std::move(arguments); }

// Answers a copy, so callers may keep it while setArguments replaces the list.
std::vector<std::string> SimulatorWin::argumentList() { return g_arguments; }

int SimulatorWin::startAndRun() {
    const std::vector<std::string> args = argumentList();
    // A help request prints and returns 0 before any settings are read or any window is made.
    if (ProjectSettings::asksForHelp(args)) {
        std::fputs(ProjectSettings::commandLineHelp().c_str(), stdout);
        std::fflush(stdout);
        return 0;
    }
    // Settings: "config.json" first, then the command line over it.
    loadProjectSettings(_project);
    // The refusals are only logged further down, after the debug log file may have opened, so they
    // reach it too.
    const std::vector<std::string> refusals = _project.applyCommandLine(args);
    // A lone argument that is not an option names the project.
    if (_project.getProjectDir().empty() && args.size() == 2 && args[1].rfind('-', 0) != 0) {
        _project.setProjectDir(args[1]);
        _project.setDebuggerType(ProjectSettings::kDebuggerCodeIde);
    }
    // Named from the root: the simulator works, and relaunches, in the project folder.
    if (!_project.getProjectDir().empty()) {
        std::error_code noPath;
        // absolute resolves a relative folder against the working directory before the chdir
        // below. On error, the folder is left as given.
        const auto dir = std::filesystem::absolute(_project.getProjectDir(), noPath).lexically_normal();
        if (!noPath) _project.setProjectDir(dir.string());
    }

    _app = new AppDelegate();

    if (_project.isWriteDebugLog()) {
        const std::string path = _project.debugLogFullPath();
        // The "e" mode is a glibc extension that opens the file close-on-exec, so a process that
        // replaces this one does not inherit it.
        _writeDebugLogFile = std::fopen(path.c_str(), "we");
        if (_writeDebugLogFile)
            mg::logsink::addObserver(appendLogLine);
        else
            mg::log("Cannot create debug log file %s", path.c_str());
    }

    for (const std::string& line : refusals) mg::log("%s", line.c_str());
    const std::string projectDir = _project.getProjectDir();
    reportMissingProject(projectDir);
    if (chdir(projectDir.c_str()) != 0) {
        // As on other systems the result is not examined: the resource root below still names the project.
    }
    auto* files = mg::FileUtils::getInstance();
    files->setDefaultResourceRootPath(projectDir);
    files->setWritablePath(_project.writableFullPath());

    const int dpi = desktop::Display::logPixelsX();
    // The scale steps come from screenScaleForDpi.
    const float screenScale = screenScaleForDpi(dpi);
    mg::log("SCREEN DPI = %d, SCREEN SCALE = %0.2f", dpi, screenScale);
    // The window's menus, dialogs and fields are drawn at the screen scale, whatever the game's zoom.
    desktop::Display::setScreenScale(screenScale);

    fitFrameToView(_project, screenScale);
    // A retina frame is drawn at the screen scale; otherwise the window zooms.
    mg::Size frame = _project.getFrameSize();
    float zoom = 1.0f;
    if (_project.isRetinaDisplay())
        frame = frame * screenScale;
    else if (projectDir.empty())
        zoom = fitZoomToScreen(frame, screenScale);
    else
        zoom = screenScale;
    const mg::Rect rect(0, 0, frame.width, frame.height);

    auto* config = ConfigFileReader::getInstance();
    // The config reader is told the frame size actually used, which may be retina-scaled.
    config->setInitViewSize(frame);
    std::ostringstream title;
    title << "Morrowgate - " << config->viewName();

    applyGLContextAttributes();
    mg::GLViewImpl* view = mg::GLViewImpl::createWithRect(title.str(), rect, zoom);
    // Without a view, startAndRun answers 1 before any window, menu or loop.
    if (!view) {
        mg::log("SimulatorWin::startAndRun() - create GL view failed, title (%s)", title.str().c_str());
        return 1;
    }
    _hwnd = view->getNativeWindow();
    player::PlayerWin::createWithWindow(_hwnd);
    _hwnd->setAcceptsDrops(true);

    auto* director = mg::Director::getInstance();
    director->setOpenGLView(view);
    director->setAnimationInterval(1.0 / 60);

    // Only with a project folder does the settings' zoom replace the starting zoom. fitFrameToView
    // allowed for this case.
    if (!projectDir.empty()) applyZoom(_project.getFrameScale());

    // The position is checked against the screen only now, after the view exists, and an unfit one
    // is cleared before placement.
    fitPositionToScreen(_project);
    const mg::Vec2 offset = _project.getWindowOffset();
    if (_project.hasWindowOffset()) view->placeWindow(toInt(offset.x), toInt(offset.y));

    files->addSearchPath(executableDirectory(), false);
    // The menus are built after the view and window exist, then the bar is drawn.
    buildMenus();
    _hwnd->drawMenuBar();
    files->setPopupNotify(false);
    _project.logSettings();

    mg::Application* app = mg::Application::getInstance();
    // The hook goes in before the loop; the previous procedure is saved so handleWindowMessage can
    // pass every message on to it.
    g_previousProcedure = _hwnd->setProcedure(&SimulatorWin::handleWindowMessage);
    growByMenuBar(_hwnd);
    view->show();  // before the entry script, which may take long
    // run blocks until the loop ends, for example through closeSimulator.
    const int status = app->run();
    if (g_successor.empty()) return status;
    // A request to end that comes from now on waits for the successor; one
    // that came before, after the relaunch maybe, ends the program here.
    mg::SignalMask::blockRequests();
    if (mg::closerequests::asked()) return status;
    // Flushes every stdio stream before the process image is replaced, so buffered output is not
    // lost.
    std::fflush(nullptr);
    desktop::Process::replaceCurrent(g_successor);
    // Reached only when replaceCurrent came back without replacing the process.
    std::string command = ProjectSettings::quoteArgument(g_successor.front());
    for (size_t i = 1; i < g_successor.size(); ++i) command += " " + ProjectSettings::quoteArgument(g_successor[i]);
    mg::log("PlayerTaskWin::run() - create process failed, for execute %s", command.c_str());
    return 1;
}

void SimulatorWin::loadProjectSettings(ProjectSettings& target) {
    // The command line only serves to find the project here.
    ProjectSettings found;
    const std::vector<std::string> args = argumentList();
    if (args.size() >= 2) {
        // A first argument that is an absolute path seeds the project folder; applyCommandLine may
        // still replace it.
        if (!args[1].empty() && args[1][0] == '/') found.setProjectDir(args[1]);
        found.applyCommandLine(args);
    }
    mg::FileUtils::getInstance()->setDefaultResourceRootPath(found.getProjectDir());

    auto* reader = ConfigFileReader::getInstance();
    // The folder and "config.json" are joined as they are, with no separator added.
    reader->readConfigFile(found.getProjectDir() + "config.json");
    target.setConsolePort(reader->consolePort());
    target.setUploadPort(reader->uploadPort());
    target.setFrameSize(reader->initViewSize());
    // The orientation follows config.json; makeLandscape and makePortrait are applied to the frame
    // size set just before.
    if (reader->isLandscape())
        target.makeLandscape();
    else
        target.makePortrait();
    target.setEntryScript(reader->entry());
}

void SimulatorWin::applyZoom(float zoom) {
    _project.setFrameScale(zoom);
    // The settings change even when there is no view yet.
    if (auto* view = mg::Director::getInstance()->getOpenGLView()) view->setFrameZoomFactor(zoom);
}

void SimulatorWin::buildMenus() {
    auto* menus = player::PlayerProtocol::getInstance()->menuService();
    // Adds each entry under VIEW_MENU at kMenuOrder. An entry is only marked when it was made and
    // checked is asked.
    auto add = [menus](const std::string& id, const std::string& title, bool checked = false) {
        player::PlayerMenuItem* item = menus->addItem(id, title, "VIEW_MENU", kMenuOrder);
        if (item && checked) item->setChecked(true);
        return item;
    };

    menus->addItem("FILE_MENU", translate("File"));
    menus->addItem("EXIT_MENU", translate("Exit"), "FILE_MENU", kMenuOrder);
    menus->addItem("VIEW_MENU", translate("View"));

    auto* presets = ScreenSizePresets::getInstance();
    // A frame that matches no preset leaves every preset entry unmarked.
    const int currentPreset = presets->indexOfSize(_project.getFrameSize());
    for (int i = 0; i < presets->presetCount(); ++i)
        add(kPresetPrefix + std::to_string(i), presets->presetAt(i)->title, i == currentPreset);

    add("DIRECTION_MENU_SEP", "-");
    add("DIRECTION_PORTRAIT_MENU", translate("Portrait"), _project.frameIsPortrait());
    add("DIRECTION_LANDSCAPE_MENU", translate("Landscape"), _project.frameIsLandscape());

    add("VIEW_SCALE_MENU_SEP", "-");
    // The entry of the current zoom is marked; a zoom not in the list marks none.
    static const int percents[] = {100, 75, 50, 25};
    // A zoom of 0.75 gives 75, which marks the 75% entry; the 0.01 tolerance absorbs float error.
    const float zoom = _project.getFrameScale() * 100;
    // The list is rebuilt with the menu so that handleMenuEvent can unmark every zoom entry before
    // marking the chosen one.
    _zoomItems.clear();
    for (int percent : percents) {
        const std::string number = std::to_string(percent);
        _zoomItems.push_back(add(kZoomPrefix + number, translate("Zoom Out") + " (" + number + "%)",
                                 std::fabs(zoom - static_cast<float>(percent)) < 0.01f));
    }

    add("REFRESH_MENU_SEP", "-");
    add("REFRESH_MENU", translate("Refresh"));

    auto* dispatcher = mg::Director::getInstance()->getEventDispatcher();
    // Both listeners capture this, so they must not outlive this object.
    dispatcher->addEventListenerWithFixedPriority(
        mg::EventListenerCustom::create(kMenuEventName, [this](mg::EventCustom* event) { handleMenuEvent(event); }), 1);
    dispatcher->addEventListenerWithFixedPriority(
        mg::EventListenerCustom::create(kDropEventName, [this](mg::EventCustom* event) { handleDropEvent(event); }), 1);
}

intptr_t SimulatorWin::handleWindowMessage(desktop::Window& window, const desktop::WindowMessage& message) {
    // The procedure is static and finds the instance through g_instance. Without one it answers 0
    // and does not chain.
    SimulatorWin* self = g_instance;
    if (!self) return 0;
    switch (message.type) {
    case desktop::MessageType::Command: {
        if ((message.param >> 16 & 0xFFFF) != 0) break;  // not a menu pick
        const uint16_t id = static_cast<uint16_t>(message.param & 0xFFFF);
        auto* protocol = player::PlayerProtocol::getInstance();
        auto* menus = protocol ? dynamic_cast<player::PlayerMenuServiceWin*>(protocol->menuService()) : nullptr;
        if (player::PlayerMenuItemWin* item = menus ? menus->itemForCommand(id) : nullptr) {
            AppEvent event(kMenuEventName, AppEventKind::MenuClicked);
            // handleMenuEvent parses this JSON back: "data" holds the menu id, "name" must be
            // "menuClicked", and the item travels as user data.
            event.setPayload("{\"data\":\"" + item->getMenuId() + "\",\"name\":\"menuClicked\"}");
            event.setUserData(item);
            dispatchNow(&event);
        }
        // The About command is tested on its own, whether or not a menu item answered it.
        if (id == kAboutCommand) self->showAboutDialog();
        break;
    }
    case desktop::MessageType::DropFiles:
        // Only the first dropped path is passed on.
        if (!message.files.empty()) {
            AppEvent event(kDropEventName, AppEventKind::FileDropped);
            event.setPayload(message.files.front());
            dispatchNow(&event);
        }
        break;
    case desktop::MessageType::KeyDown:
        // F5 relaunches just as the Refresh entry does.
        if (message.param == desktop::vkey::F5) self->restartSimulator();
        break;
    case desktop::MessageType::CopyData:
        // Data tagged 1 is logged up to its first NUL.
        if (message.tag == 1) self->appendDebugLog(message.data.substr(0, message.data.find('\0')));
        break;
    case desktop::MessageType::Destroy: window.setAcceptsDrops(false); break;
    default: break;
    }
    // Every message, handled or not, goes on to the procedure that was there before the hook.
    return g_previousProcedure ? g_previousProcedure(window, message) : 0;
}

void SimulatorWin::handleMenuEvent(mg::EventCustom* event) {
    auto* appEvent = dynamic_cast<AppEvent*>(event);
    if (!appEvent) return;
    rapidjson::Document json;
    json.Parse(appEvent->payload().c_str());
    if (json.HasParseError() || !json.IsObject()) return;
    const auto name = json.FindMember("name");
    if (name == json.MemberEnd() || !name->value.IsString() || std::string(name->value.GetString()) != "menuClicked")
        return;
    auto* item = static_cast<player::PlayerMenuItem*>(event->getUserData());
    // Picking the already marked entry changes nothing; unmarked entries such as Exit go on.
    if (!item || item->isChecked()) return;  // the marked entry is the current choice
    const auto data = json.FindMember("data");
    const std::string id = data != json.MemberEnd() && data->value.IsString() ? data->value.GetString() : "";

    if (id == "CLOSE_MENU" || id == "EXIT_MENU") {
        closeSimulator();
    } else if (id == "REFRESH_MENU") {
        restartSimulator();
    } else if (startsWith(id, kZoomPrefix)) {
        // sizeof counts the NUL, so the minus 1 skips exactly the prefix: "VIEW_SCALE_MENU_50"
        // gives 50, which is zoom 0.5. The range test also turns away a NaN or a missing number.
        const double percent = std::strtod(id.c_str() + sizeof kZoomPrefix - 1, nullptr);
        if (!(percent > 0 && percent <= 1000)) return;
        const float zoom = static_cast<float>(percent / 100);
        _project.setFrameScale(zoom);
        if (auto* view = mg::Director::getInstance()->getOpenGLView()) view->setFrameZoomFactor(zoom);
        for (auto* zoomItem : _zoomItems)
            if (zoomItem) zoomItem->setChecked(false);
        item->setChecked(true);
        // The window regrows by the menu bar after the zoom resizes it, and a Move message
        // follows.
        if (_hwnd) {
            growByMenuBar(_hwnd);
            _hwnd->send(desktop::WindowMessage::of(desktop::MessageType::Move, 0));
        }
    } else if (!startsWith(id, kPresetPrefix)) {
        // A switch that cannot start leaves this process as it was: the change goes on a copy.
        ProjectSettings next = _project;
        if (id == "DIRECTION_PORTRAIT_MENU") {
            next.makePortrait();
            switchProject(next);
        } else if (id == "DIRECTION_LANDSCAPE_MENU") {
            next.makeLandscape();
            switchProject(next);
        }
    } else {
        // "VIEWSIZE_ITEM_MENU_3" gives index 3. An index out of range, or one presetAt has no
        // entry for, does nothing.
        const long index = std::strtol(id.c_str() + sizeof kPresetPrefix - 1, nullptr, 10);
        const auto preset = index >= 0 && index <= INT_MAX
                                ? ScreenSizePresets::getInstance()->presetAt(static_cast<int>(index))
                                : std::nullopt;
        if (!preset) return;
        mg::Size size(static_cast<float>(preset->width), static_cast<float>(preset->height));
        // In landscape the preset's sides swap, so a 640 x 960 preset becomes 960 x 640.
        if (_project.frameIsLandscape()) std::swap(size.width, size.height);
        ProjectSettings next = _project;
        next.setFrameSize(size);
        // The relaunched window opens where this one stands.
        next.setWindowOffset(mg::Vec2(static_cast<float>(windowLeft()), static_cast<float>(windowTop())));
        switchProject(next);
    }
}

void SimulatorWin::handleDropEvent(mg::EventCustom* event) {
    auto* appEvent = dynamic_cast<AppEvent*>(event);
    if (!appEvent) return;
    // The dropped path gets a trailing slash, so it is used as a folder.
    const std::string folder = appEvent->payload() + "/";
    const std::string file = folder + "config.json";
    auto* files = mg::FileUtils::getInstance();
    // The drop is ignored unless the folder exists and holds config.json.
    if (!files->isDirectoryExist(folder) || !files->isFileExist(file)) return;
    auto* reader = ConfigFileReader::getInstance();
    reader->readConfigFile(file);
    // Only the settings change here; nothing restarts until a later relaunch.
    _project.setProjectDir(folder);
    _project.setEntryScript(reader->entry());
    _project.setWritablePath(folder);
}

void SimulatorWin::appendDebugLog(const std::string& text) {
    if (!_writeDebugLogFile) return;
    // Each line is flushed at once, so the file is up to date even if the program aborts.
    std::fwrite(text.data(), 1, text.size(), _writeDebugLogFile);
    std::fputc('\n', _writeDebugLogFile);
    std::fflush(_writeDebugLogFile);
}

void SimulatorWin::closeSimulator() { mg::Director::getInstance()->end(); }

// The current position is saved first, so the relaunched window opens in the same place.
void SimulatorWin::restartSimulator() {
    const int top = windowTop();
    const int left = windowLeft();
    _project.setWindowOffset(mg::Vec2(static_cast<float>(left), static_cast<float>(top)));
    relaunch(_project);
}

void SimulatorWin::spawnPlayer() { openNewPlayerWithProjectConfig(_project); }

bool SimulatorWin::openNewPlayerWithProjectConfig(const ProjectSettings& settings) {
    return launch(settings, _spawner);
}

bool SimulatorWin::launch(const ProjectSettings& settings, const Spawner& starter) {
    const std::string executable = executablePath();
    std::vector<std::string> argv{executable};
    // argv is the executable followed by every setting's arguments; the quoted command text only
    // serves the log lines.
    for (auto& arg : settings.buildArgumentList(ProjectSettings::kArgAll)) argv.push_back(std::move(arg));
    const std::string command =
        ProjectSettings::quoteArgument(executable) + " " + settings.buildArgumentString(ProjectSettings::kArgAll);
    mg::log("SimulatorWin::openNewPlayerWithProjectConfig(): %s", command.c_str());
    // An empty starter counts as a failed launch.
    if (starter && starter(argv)) return true;
    mg::log("PlayerTaskWin::run() - create process failed, for execute %s", command.c_str());
    return false;
}

bool SimulatorWin::relaunch(const ProjectSettings& settings) {
    // This process closes only after the new launch has succeeded.
    if (!launch(settings, _relauncher)) return false;
    closeSimulator();
    return true;
}

void SimulatorWin::switchProject(ProjectSettings& settings) { relaunch(settings); }

// With no window, both windowLeft and windowTop answer 0.
int SimulatorWin::windowLeft() { return _hwnd ? _hwnd->getRect().left : 0; }

int SimulatorWin::windowTop() { return _hwnd ? _hwnd->getRect().top : 0; }

void SimulatorWin::closeWindow() {
    // Nothing is sent when there is no GL view window.
    if (desktop::Window* window = currentViewWindow())
        window->send(desktop::WindowMessage::of(desktop::MessageType::Close));
}

void SimulatorWin::showAboutDialog() {
    desktop::Dialogs::dialogBox(currentViewWindow(), aboutDialogTemplate(), aboutDialogProcedure, 0);
}

bool SimulatorWin::spawnProcess(const std::vector<std::string>& argv) {
    desktop::Process process;
    // Answers whether the child started; the child is not waited for.
    const bool started = process.spawn(argv, -1, -1, -1, false);
    process.close();  // not waited for
    return started;
}

bool SimulatorWin::replaceOnEnd(const std::vector<std::string>& argv) {
    // Refuses an empty argv or a program canRun rejects. Otherwise argv is kept for startAndRun to
    // run once the loop has ended.
    if (argv.empty() || !desktop::Process::canRun(argv.front())) return false;
    g_successor = argv;
    return true;
}

std::string SimulatorWin::executablePath() {
    std::error_code error;
    // Reads the Linux /proc link to this process's executable; an error gives an empty path.
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::string SimulatorWin::executableDirectory() {
    const std::string path = executablePath();
    // A path with no slash gives an empty directory.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string SimulatorWin::absoluteExecutableDirectory() {
    const std::string directory = executableDirectory();
    if (directory.empty()) return {};
    std::error_code error;
    // An empty directory, or a failure to make it absolute, gives an empty result.
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    return error ? std::string() : absolute.string();
}

std::string SimulatorWin::userDocumentsPath() {
    // XDG_DOCUMENTS_DIR is used when set and not empty. Otherwise the result is HOME followed by
    // "/Documents/", which is just "/Documents/" without HOME.
    const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
    if (documents && *documents) return std::string(documents) + "/";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/Documents/";
}
