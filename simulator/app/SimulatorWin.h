#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "simulator/settings/ProjectSettings.h"

class AppDelegate;

namespace mg {
class EventCustom;
}
namespace desktop {
class Window;
struct WindowMessage;
}  // namespace desktop
namespace player {
class PlayerMenuItem;
}

// Screen scale for the display's horizontal DPI: 1.0 below 120, 1.25 below
// 144, 1.5 below 192, else 2.0.
float screenScaleForDpi(int dpi);

// The simulator front end: reads the project settings, opens the game window
// with its menus, runs the application, and relaunches itself with changed
// settings. One per process, never destroyed.
class SimulatorWin {
public:
    static SimulatorWin* getInstance();
    virtual ~SimulatorWin();

    // The program's arguments, the program path first, taken as the bytes they are.
    static void setArguments(std::vector<std::string> arguments);

    // The start-up, then the application's loop; answers the loop's exit code,
    // or 1 when the game window cannot be made. A relaunch's successor (see
    // replaceOnEnd) then takes this process's place, unless the program was
    // asked to end meanwhile (see CloseRequests).
    int startAndRun();
    // Fills the target from the project's "config.json", the project being
    // found through the command line.
    void loadProjectSettings(ProjectSettings& target);
    // Stores the zoom in the settings and zooms the view; the window is not resized.
    void applyZoom(float zoom);

    // Ends the application's loop.
    virtual void closeSimulator();
    // Relaunches with the current settings at the current window position,
    // then closes; a relaunch that cannot start leaves this simulator running.
    // The relaunched simulator runs in this process once the loop has ended.
    virtual void restartSimulator();
    // Starts another simulator with these settings; this one keeps running.
    virtual void spawnPlayer();
    // Starts a new simulator process for the settings; false when it could not start.
    virtual bool openNewPlayerWithProjectConfig(const ProjectSettings& settings);
    // Relaunches with the settings and closes, as restartSimulator does.
    virtual void switchProject(ProjectSettings& settings);
    virtual int windowLeft();
    virtual int windowTop();

    // Asks the game window to close.
    void closeWindow();
    // The modal About dialog.
    void showAboutDialog();
    // The File and View menus, and the listeners of their events.
    void buildMenus();
    // The game window's procedure; hands every message on to the one it replaced.
    static intptr_t handleWindowMessage(desktop::Window& window, const desktop::WindowMessage& message);
    void handleMenuEvent(mg::EventCustom* event);
    void handleDropEvent(mg::EventCustom* event);
    // Writes the text and a line feed to the debug log file when it is open.
    // While it is open every log line is written there too.
    void appendDebugLog(const std::string& text);

    // The running executable's resolved path, its folder (no trailing '/'),
    // the folder made absolute, and the user's Documents folder with a trailing '/'.
    static std::string executablePath();
    static std::string executableDirectory();
    static std::string absoluteExecutableDirectory();
    static std::string userDocumentsPath();

    // Starts a process from an argument vector (the program first), not waiting for it.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;
    static bool spawnProcess(const std::vector<std::string>& argv);
    // Makes the argument vector (the program first) what this process runs
    // once its loop has ended, in its own place (same process, process group
    // and standard streams), so that a relaunch stays the program of the
    // terminal that started the first simulator; false when the program
    // cannot be started.
    static bool replaceOnEnd(const std::vector<std::string>& argv);
    // Replaces the way another simulator is started beside this one (spawnPlayer;
    // spawnProcess by default) and the way a relaunch's successor is started
    // (replaceOnEnd by default).
    void setSpawner(Spawner spawner) { _spawner = std::move(spawner); }
    void setRelauncher(Spawner relauncher) { _relauncher = std::move(relauncher); }

    ProjectSettings& getProjectSettings() { return _project; }
    desktop::Window* getWindow() const { return _hwnd; }

protected:
    SimulatorWin();

    static std::vector<std::string> argumentList();
    // Starts a simulator for the settings through the starter, with a log line.
    bool launch(const ProjectSettings& settings, const Spawner& starter);
    // Relaunches with the settings and closes; false when the relaunch cannot start.
    bool relaunch(const ProjectSettings& settings);

    ProjectSettings _project;
    desktop::Window* _hwnd = nullptr;
    AppDelegate* _app = nullptr;
    std::FILE* _writeDebugLogFile = nullptr;
    // The zoom entries, 100% to 25%, among which the check mark moves.
    std::vector<player::PlayerMenuItem*> _zoomItems;
    Spawner _spawner = &SimulatorWin::spawnProcess;
    Spawner _relauncher = &SimulatorWin::replaceOnEnd;
};
