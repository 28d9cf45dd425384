/*
 * Runs the simulator headless inside the test process and checks its window, view, menus, relaunch
 * arguments, debug log and way of ending. runSimulator sets the arguments on the SimulatorWin
 * singleton and installs a relauncher and a spawner. It schedules one per-frame callback that
 * hands each test Frame the simulator in turn and then calls startAndRun, which returns only when
 * the director ends. menuItem, pick and childIds find menu entries through the PlayerProtocol menu
 * service and turn them into command messages sent to the window. listenTo records the AppEvents a
 * pick or drop raises, so a Frame can check them right after sending the message.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "tests/cpp/support/ChildProcess.h"
#include "tests/cpp/support/LogCapture.h"
#include "tests/cpp/support/TempDir.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerCustom.h"
#include "engine/runtime/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/view/GLViewImpl.h"
#include "simulator/app/SimulatorWin.h"
#include "scripting/core/LuaEngine.h"
#include "desktop/Dialogs.h"
#include "desktop/Display.h"
#include "desktop/FailPoint.h"
#include "desktop/Window.h"
#include "simulator/app/AppEvent.h"
#include "simulator/player/PlayerMenuServiceWin.h"
#include "simulator/player/PlayerProtocol.h"

namespace {

using Frame = std::function<void(SimulatorWin&)>;
using desktop::WindowMessage;
using desktop::WindowRect;
using Argv = std::vector<std::string>;

// Gives the title "Morrowgate - demo" and the 800 x 600 frame that WindowFrameZoomAndPaths expects
// in its project cases.
const char kDemoConfig[] = R"({"init_cfg": {"name": "demo", "width": 800, "height": 600}})";

// Runs the simulator headless in this process with the arguments after the
// program path. Frame i of its loop runs frames[i]; the frame after the last
// ends the director. Relaunches go to the relauncher (none expected by
// default), other simulators to no spawner.
int runSimulator(const Argv& args, const std::vector<Frame>& frames, SimulatorWin::Spawner relauncher = nullptr) {
    // DISPLAY is cleared on every call, before the arguments are set, so a display left in the
    // environment does not apply to the in-process run.
    unsetenv("DISPLAY");
    // setArguments takes the whole vector, so a fixed program name fills argv[0] in front of the
    // test's arguments.
    Argv argv{"morrowgate-sim"};
    argv.insert(argv.end(), args.begin(), args.end());
    SimulatorWin::setArguments(argv);
    SimulatorWin* sim = SimulatorWin::getInstance();
    // Builds a spawner that records a gtest failure naming the attempt and returns false. An
    // unplanned relaunch or side-by-side start then fails the test instead of starting a process.
    const auto unexpected = [](const char* what) {
        return [what](const Argv&) {
            ADD_FAILURE() << "unexpected " << what;
            return false;
        };
    };
    // Tests that expect a relaunch (F5, a preset, an orientation) pass a lambda that copies the
    // argument vector and returns true. Any other test fails on the first relaunch.
    sim->setRelauncher(relauncher ? std::move(relauncher) : unexpected("relaunch"));
    sim->setSpawner(unexpected("simulator beside this one"));
    // The callback below captures next, frames and sim by reference. That holds because
    // startAndRun runs the whole loop before this function returns. The static gives the scheduler
    // one stable target address.
    static int target;
    size_t next = 0;
    // Each tick runs frames[next] and advances. Once next equals frames.size(), the director ends.
    // With two Frames, tick 0 runs the first, tick 1 the second and tick 2 ends. Tests put a last
    // Frame that sets closedTooLate to prove the loop stopped earlier.
    mg::Director::getInstance()->getScheduler()->schedulePerFrame(
        [&](float) {
            if (next < frames.size())
                frames[next++](*sim);
            else
                mg::Director::getInstance()->end();
        },
        &target, 0, false);
    // The loop's exit status; the tests expect 0 even when the window is closed or a signal
    // arrives.
    return sim->startAndRun();
}

// Yields nullptr when the menu service is not a PlayerMenuServiceWin. The item from getItem is
// taken to be a PlayerMenuItemWin without a check.
player::PlayerMenuItemWin* menuItem(const std::string& id) {
    auto* service = dynamic_cast<player::PlayerMenuServiceWin*>(player::PlayerProtocol::getInstance()->menuService());
    return service ? static_cast<player::PlayerMenuItemWin*>(service->getItem(id)) : nullptr;
}

// A missing id records a failure and still returns a command, with id 0, so the caller's send goes
// on.
WindowMessage pick(const std::string& id) {
    player::PlayerMenuItemWin* item = menuItem(id);
    EXPECT_NE(item, nullptr) << id;
    return WindowMessage::command(item ? static_cast<uint16_t>(item->getCommandId()) : 0);
}

// The ids of the parent's entries in menu order. With checkedOnly, only the entries carrying a
// check mark are kept, which is how the tests read the current preset, orientation and zoom.
std::vector<std::string> childIds(const std::string& parent, bool checkedOnly = false) {
    std::vector<std::string> ids;
    for (auto* child : menuItem(parent)->getChildren())
        if (!checkedOnly || child->isChecked()) ids.push_back(child->getMenuId());
    return ids;
}

// One recorded AppEvent: its payload text, its kind and the event's user data, which is the menu
// item for menu picks and null for drops.
struct Heard {
    std::string payload;
    int kind;
    void* userData;
};

// Records the AppEvents of that name, after the simulator's own listener.
std::shared_ptr<std::vector<Heard>> listenTo(const char* name) {
    // The listener's lambda holds its own copy of the shared pointer, so the record stays alive
    // after the Frame that called listenTo returns. Later Frames read it too.
    auto heard = std::make_shared<std::vector<Heard>>();
    mg::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        mg::EventListenerCustom::create(name,
                                        [heard](mg::EventCustom* event) {
                                            auto* appEvent = dynamic_cast<AppEvent*>(event);
                                            // An ASSERT inside this void lambda returns only from
                                            // the lambda. An event that is not an AppEvent is a
                                            // failure that goes unrecorded.
                                            ASSERT_NE(appEvent, nullptr);
                                            heard->push_back({appEvent->payload(), appEvent->kind(), event->getUserData()});
                                        }),
        2);
    return heard;
}

// True only for a captured line equal to the text as a whole; a line that merely contains it does
// not count.
bool logged(const LogCapture& log, const std::string& line) {
    return std::find(log.lines().begin(), log.lines().end(), line) != log.lines().end();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares left, top, width and height, so a rect that agrees in size and origin passes however
// its far edges are stored.
void expectRect(const WindowRect& actual, const WindowRect& expected) {
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.width(), expected.width());
    EXPECT_EQ(actual.height(), expected.height());
}

// Drops the last character, the trailing slash of a TempDir path: "/tmp/p/" gives "/tmp/p". Drops
// and the current directory take paths in that form.
std::string withoutSlash(const std::string& path) { return path.substr(0, path.size() - 1); }

// Each pair is one end of a DPI band. 96 to 119 gives 1.0, 120 to 143 gives 1.25, 144 to 191 gives
// 1.5, and 192 and above gives 2.0.
TEST(SimulatorStartUp, ScreenScaleFollowsTheDpi) {
    const std::pair<int, float> table[] = {{96, 1.0f},  {119, 1.0f}, {120, 1.25f}, {143, 1.25f},
                                           {144, 1.5f}, {191, 1.5f}, {192, 2.0f},  {300, 2.0f}};
    for (const auto& [dpi, scale] : table) EXPECT_EQ(screenScaleForDpi(dpi), scale) << dpi;
}

TEST(SimulatorStartUp, WindowFrameZoomAndPaths) {
    TempDir project;
    project.write("config.json", kDemoConfig);
    const std::string dir = project.path();
    struct Case {
        Argv args;
        int dpi;
        mg::Size frame;
        float zoom;
        WindowRect rect;  // the menu bar included: 20 at 96 DPI, times the screen scale
        std::string title;
        bool hasProject;
    };
    // Worked sizes: at 144 DPI the menu bar is 20 × 1.5 = 30, so 800 x 600 at (100, 50) spans to
    // (900, 680). The retina frame is 800 × 1.5 by 600 × 1.5 = 1200 x 900, plus 30. Zoom 0.5 at 96
    // DPI gives 400 x 300 plus 20. With no project at 120 DPI, 960 x 640 × 1.25 is 1200 x 800,
    // plus 25.
    const Case cases[] = {
        {{"-workdir", dir, "-position", "100,50"}, 144, {800, 600}, 1.0f, {100, 50, 900, 680}, "Morrowgate - demo", true},
        {{"-workdir", dir, "-retina-display", "-position", "100,0"}, 144, {1200, 900}, 1.0f, {100, 0, 1300, 930},
         "Morrowgate - demo", true},
        {{"-workdir", dir, "-scale", "0.5"}, 96, {800, 600}, 0.5f, {0, 0, 400, 320}, "Morrowgate - demo", true},
        // A lone directory argument: the project, read through its "config.json".
        {{dir}, 96, {800, 600}, 1.0f, {0, 0, 800, 620}, "Morrowgate - demo", true},
        {{"-portrait"}, 96, {640, 960}, 1.0f, {0, 0, 640, 980}, "Morrowgate - simulator", false},
        // No project: the zoom stays the screen scale.
        {{}, 120, {960, 640}, 1.25f, {0, 0, 1200, 825}, "Morrowgate - simulator", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "no arguments" : c.args.back());
        // Each case sets its DPI with setLogPixels before runSimulator, so start-up reads that DPI
        // when it picks the screen scale and window size.
        runInChild([&] {
            LogCapture log;
            desktop::Display::setLogPixels(c.dpi, c.dpi);
            // A single Frame: every check runs on the first tick, and the next tick ends the
            // director.
            const int result = runSimulator(c.args, {[&](SimulatorWin& sim) {
                auto* director = mg::Director::getInstance();
                auto* view = dynamic_cast<mg::GLViewImpl*>(director->getOpenGLView());
                ASSERT_NE(view, nullptr);
                desktop::Window* window = sim.getWindow();
                ASSERT_EQ(view->getNativeWindow(), window);
                EXPECT_EQ(window->getTitle(), c.title);
                EXPECT_EQ(view->getViewName(), c.title);
                EXPECT_EQ(view->getFrameSize(), c.frame);
                EXPECT_FLOAT_EQ(view->getFrameZoomFactor(), c.zoom);
                expectRect(window->getRect(), c.rect);
                EXPECT_TRUE(window->acceptsDrops());
                EXPECT_GE(window->getMenuBarDraws(), 1u);
                EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
                // The context must ask for 8 bits per colour channel and for alpha, 24 for depth
                // and 8 for stencil.
                const mg::GLContextAttrs attrs = mg::GLView::getGLContextAttrs();
                EXPECT_EQ(std::vector<int>({attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits,
                                            attrs.depthBits, attrs.stencilBits}),
                          std::vector<int>({8, 8, 8, 8, 24, 8}));

                // at() throws for a DPI missing from the map, so the cases may only use 96, 120 or
                // 144.
                const std::map<int, std::string> scaleLines = {{96, "SCREEN DPI = 96, SCREEN SCALE = 1.00"},
                                                               {120, "SCREEN DPI = 120, SCREEN SCALE = 1.25"},
                                                               {144, "SCREEN DPI = 144, SCREEN SCALE = 1.50"}};
                EXPECT_TRUE(logged(log, scaleLines.at(c.dpi)));
                EXPECT_TRUE(logged(log, "Project Config:"));

                auto* files = mg::FileUtils::getInstance();
                // The executable's directory, with a trailing slash, comes last among the search
                // paths in every case.
                EXPECT_EQ(files->getSearchPaths().back(), SimulatorWin::executableDirectory() + "/");
                EXPECT_FALSE(files->isPopupNotify());
                const ProjectSettings& settings = sim.getProjectSettings();
                // With a project, the writable path, the resource root and the working directory
                // all become the project folder. current_path has no trailing slash, hence
                // withoutSlash.
                if (c.hasProject) {
                    EXPECT_EQ(settings.getProjectDir(), dir);
                    EXPECT_EQ(files->getWritablePath(), dir);
                    EXPECT_EQ(files->getDefaultResourceRootPath(), dir);
                    EXPECT_EQ(std::filesystem::current_path().string(), withoutSlash(dir));
                } else {
                    EXPECT_EQ(settings.getProjectDir(), "");
                }
            }});
            EXPECT_EQ(result, 0);
        });
    }
}

TEST(SimulatorMenus, EntriesTitlesAndCheckMarks) {
    TempDir project;
    // LANGUAGE=de makes the simulator take the "de" table of this "lang" file. Titles the table
    // lacks, such as "Exit", stay English.
    project.write("lang", R"({"de": {"File": "Datei", "Zoom Out": "Verkleinern", "Refresh": "Neu laden"}})");
    const std::string dir = project.path();
    // Only a scale equal to a listed zoom checks an entry. 0.3 and 0.6 are not in the list, and
    // 0.755 is close to 75% but not equal, so it marks nothing.
    const std::pair<std::string, std::string> zoomMarks[] = {
        {"1", "VIEW_SCALE_MENU_100"}, {"0.75", "VIEW_SCALE_MENU_75"}, {"0.3", ""}, {"0.6", ""}, {"0.755", ""}};
    for (const auto& [scale, zoomMark] : zoomMarks) {
        SCOPED_TRACE(scale);
        runInChild([&] {
            LogCapture log;
            setenv("LANGUAGE", "de", 1);
            runSimulator({"-workdir", dir, "-scale", scale}, {[&](SimulatorWin&) {
                EXPECT_EQ(childIds("FILE_MENU"), Argv{"EXIT_MENU"});
                Argv view;
                // The twelve frame presets come first, numbered 0 to 11, then the orientation,
                // zoom and refresh groups, each opened by its separator.
                for (int i = 0; i < 12; ++i) view.push_back("VIEWSIZE_ITEM_MENU_" + std::to_string(i));
                for (const char* id : {"DIRECTION_MENU_SEP", "DIRECTION_PORTRAIT_MENU", "DIRECTION_LANDSCAPE_MENU",
                                       "VIEW_SCALE_MENU_SEP", "VIEW_SCALE_MENU_100", "VIEW_SCALE_MENU_75",
                                       "VIEW_SCALE_MENU_50", "VIEW_SCALE_MENU_25", "REFRESH_MENU_SEP", "REFRESH_MENU"})
                    view.push_back(id);
                EXPECT_EQ(childIds("VIEW_MENU"), view);
                // The default frame 960 x 640 is the landscape "iPhone 4 (640x960)".
                Argv marked{"VIEWSIZE_ITEM_MENU_1", "DIRECTION_LANDSCAPE_MENU"};
                if (!zoomMark.empty()) marked.push_back(zoomMark);  // a zoom not in the list marks no entry
                EXPECT_EQ(childIds("VIEW_MENU", true), marked);

                EXPECT_EQ(menuItem("FILE_MENU")->getTitle(), "Datei");
                EXPECT_EQ(menuItem("EXIT_MENU")->getTitle(), "Exit");
                EXPECT_EQ(menuItem("VIEWSIZE_ITEM_MENU_1")->getTitle(), "iPhone 4 (640x960)");
                // The translation replaces the words and keeps the percentage suffix.
                EXPECT_EQ(menuItem("VIEW_SCALE_MENU_75")->getTitle(), "Verkleinern (75%)");
                EXPECT_EQ(menuItem("REFRESH_MENU")->getTitle(), "Neu laden");
                EXPECT_EQ(menuItem("REFRESH_MENU_SEP")->getTitle(), "-");
            }});
        });
    }
}

TEST(SimulatorMenus, PicksRaiseAppEventsZoomAndAbout) {
    TempDir project;
    runInChild([&] {
        LogCapture log;
        std::shared_ptr<std::vector<Heard>> heard;
        bool closedTooLate = false;
        const int result = runSimulator(
            {"-workdir", project.path()},
            {[&](SimulatorWin& sim) {
                 heard = listenTo("APP.EVENT");
                 desktop::Window* window = sim.getWindow();
                 // The default 960 x 640 frame plus the 20-row menu bar.
                 expectRect(window->getRect(), {0, 0, 960, 660});

                 window->send(pick("VIEW_SCALE_MENU_50"));
                 ASSERT_EQ(heard->size(), 1u);
                 // The payload is JSON holding the menu id as data and "menuClicked" as name.
                 // userData is checked below to be the picked item itself.
                 EXPECT_EQ(heard->at(0).payload, R"({"data":"VIEW_SCALE_MENU_50","name":"menuClicked"})");
                 EXPECT_EQ(heard->at(0).kind, AppEventKind::MenuClicked);
                 EXPECT_EQ(heard->at(0).userData, menuItem("VIEW_SCALE_MENU_50"));
                 EXPECT_FLOAT_EQ(sim.getProjectSettings().getFrameScale(), 0.5f);
                 EXPECT_FLOAT_EQ(mg::Director::getInstance()->getOpenGLView()->getFrameZoomFactor(), 0.5f);
                 // 960 × 0.5 by 640 × 0.5 is 480 x 320. The menu bar keeps its 20 rows, giving
                 // 340.
                 expectRect(window->getRect(), {0, 0, 480, 340});  // the zoomed view and the menu bar
                 EXPECT_EQ(childIds("VIEW_MENU", true),
                           (Argv{"VIEWSIZE_ITEM_MENU_1", "DIRECTION_LANDSCAPE_MENU", "VIEW_SCALE_MENU_50"}));

                 // The marked entry again: announced, but nothing changes.
                 window->send(pick("VIEW_SCALE_MENU_50"));
                 EXPECT_EQ(heard->size(), 2u);
                 expectRect(window->getRect(), {0, 0, 480, 340});

                 // Not menu picks: no event.
                 window->send(WindowMessage::command(static_cast<uint16_t>(menuItem("EXIT_MENU")->getCommandId()), 1));
                 window->send(WindowMessage::command(1));
                 EXPECT_EQ(heard->size(), 2u);

                 // About: OK, Escape, an unknown button then OK, and no one to answer.
                 using desktop::DialogAnswer;
                 using desktop::Dialogs;
                 const WindowMessage about = WindowMessage::command(32778);
                 // Queued answers and the result each one should give: button 1 gives 1, and
                 // cancel gives 2. Button 7 then 1 gives 1, because the unknown button is used up
                 // and the box waits for the next answer. An empty queue gives -1. Every queued
                 // answer must be used, and About picks raise no AppEvent.
                 const std::vector<std::vector<DialogAnswer>> answers = {
                     {DialogAnswer::button(1)}, {DialogAnswer::cancel()}, {DialogAnswer::button(7), DialogAnswer::button(1)}, {}};
                 const intptr_t results[] = {1, 2, 1, -1};
                 for (size_t i = 0; i < answers.size(); ++i) {
                     for (const auto& answer : answers[i]) Dialogs::pushAnswer(answer);
                     window->send(about);
                     EXPECT_EQ(Dialogs::lastDialogBox().result, results[i]) << i;
                     EXPECT_EQ(Dialogs::lastDialogBox().caption, "About Simulator");
                     EXPECT_EQ(Dialogs::lastDialogBox().owner, window);
                     EXPECT_EQ(Dialogs::pendingAnswers(), 0u);
                 }
                 EXPECT_EQ(heard->size(), 2u);
             },
             [&](SimulatorWin& sim) {
                 // EXIT_MENU is announced like any pick, as the third event, and it ends the loop
                 // before the third Frame runs.
                 sim.getWindow()->send(pick("EXIT_MENU"));
                 ASSERT_EQ(heard->size(), 3u);
                 EXPECT_EQ(heard->back().payload, R"({"data":"EXIT_MENU","name":"menuClicked"})");
             },
             [&](SimulatorWin&) { closedTooLate = true; }});
        EXPECT_EQ(result, 0);
        EXPECT_FALSE(closedTooLate);
    });
}

// At a zoom that is not in the list every zoom entry takes effect, 100% too.
TEST(SimulatorMenus, EveryZoomEntryTakesEffectFromAZoomNotInTheList) {
    TempDir project;
    for (const char* id : {"VIEW_SCALE_MENU_100", "VIEW_SCALE_MENU_50"}) {
        SCOPED_TRACE(id);
        runInChild([&] {
            const int result = runSimulator(
                {"-workdir", project.path(), "-scale", "0.6"}, {[&](SimulatorWin& sim) {
                    sim.getWindow()->send(pick(id));
                    const float zoom = std::string(id) == "VIEW_SCALE_MENU_100" ? 1.0f : 0.5f;
                    EXPECT_FLOAT_EQ(sim.getProjectSettings().getFrameScale(), zoom);
                    EXPECT_FLOAT_EQ(mg::Director::getInstance()->getOpenGLView()->getFrameZoomFactor(), zoom);
                    EXPECT_EQ(childIds("VIEW_MENU", true),
                              (Argv{"VIEWSIZE_ITEM_MENU_1", "DIRECTION_LANDSCAPE_MENU", id}));
                }});
            EXPECT_EQ(result, 0);
        });
    }
}

// Picking the entry that carries the check mark (the current preset,
// orientation or zoom) changes nothing: no relaunch, no zoom, no move.
TEST(SimulatorMenus, PickingTheCheckedEntryChangesNothing) {
    TempDir project;
    runInChild([&] {
        const int result = runSimulator(
            {"-workdir", project.path(), "-scale", "0.5"}, {[&](SimulatorWin& sim) {
                desktop::Window* window = sim.getWindow();
                const WindowRect before = window->getRect();
                int moves = 0;
                const desktop::WindowProcedure previous =
                    window->setProcedure([&](desktop::Window& target, const WindowMessage& message) {
                        moves += message.type == desktop::MessageType::Move;
                        return previous(target, message);
                    });
                // Each of these entries is checked at start-up. Any relaunch would reach the
                // default relauncher, which fails the test.
                for (const char* id : {"VIEWSIZE_ITEM_MENU_1", "DIRECTION_LANDSCAPE_MENU", "VIEW_SCALE_MENU_50"}) {
                    EXPECT_TRUE(menuItem(id)->isChecked()) << id;
                    window->send(pick(id));
                }
                window->setProcedure(previous);
                EXPECT_EQ(moves, 0);
                expectRect(window->getRect(), before);
                EXPECT_FLOAT_EQ(sim.getProjectSettings().getFrameScale(), 0.5f);
            }});
        EXPECT_EQ(result, 0);
    });
}

TEST(SimulatorDrop, ProjectFolderIsTakenAndCarriedByTheNextRelaunch) {
    TempDir running, dropped, plain, writable;
    dropped.write("config.json", R"({"init_cfg": {"entry": "src/game.lua"}})");
    const std::string file = plain.write("notes.txt", "not a project");
    runInChild([&] {
        LogCapture log;
        std::shared_ptr<std::vector<Heard>> heard;
        Argv relaunch;
        // The running project writes elsewhere; the dropped one in its own folder.
        runSimulator({"-workdir", running.path(), "-writable-path", writable.path()},
                     {[&](SimulatorWin& sim) {
                         heard = listenTo("APP.EVENT.DROP");
                         desktop::Window* window = sim.getWindow();
                         const ProjectSettings& settings = sim.getProjectSettings();
                         // A file, and a folder without "config.json": announced, ignored.
                         EXPECT_TRUE(window->dropFiles({file}));
                         EXPECT_TRUE(window->dropFiles({withoutSlash(plain.path())}));
                         EXPECT_EQ(settings.getProjectDir(), running.path());

                         EXPECT_TRUE(window->dropFiles({withoutSlash(dropped.path()), file}));
                         ASSERT_EQ(heard->size(), 3u);
                         EXPECT_EQ(heard->at(0).payload, file);
                         EXPECT_EQ(heard->at(2).payload, withoutSlash(dropped.path()));
                         EXPECT_EQ(heard->at(2).kind, AppEventKind::FileDropped);
                         EXPECT_EQ(heard->at(2).userData, nullptr);
                         // The dropped folder becomes the project, with a trailing slash. Its
                         // writable path is the folder itself, not the -writable-path the running
                         // project was given.
                         EXPECT_EQ(settings.getProjectDir(), dropped.path());
                         EXPECT_EQ(settings.entryScriptFullPath(), dropped.path() + "src/game.lua");
                         EXPECT_EQ(settings.writableFullPath(), dropped.path());

                         window->send(WindowMessage::keyDown(desktop::vkey::F5));
                     }},
                     [&](const Argv& argv) {
                         relaunch = argv;
                         return true;
                     });
        // Element 0 is the executable, so the six elements after it carry the dropped project's
        // workdir, entry and writable path.
        ASSERT_GE(relaunch.size(), 7u);
        EXPECT_EQ(Argv(relaunch.begin() + 1, relaunch.begin() + 7),
                  (Argv{"-workdir", dropped.path(), "-entry", dropped.path() + "src/game.lua", "-writable-path",
                        dropped.path()}));
    });
}

TEST(SimulatorRelaunch, ArgumentVectorsOfF5PresetsAndOrientation) {
    TempDir landscape, portrait;
    portrait.write("config.json", R"({"init_cfg": {"isLandscape": false}})");
    struct Case {
        const char* name;
        const TempDir& project;
        WindowRect moveTo;
        std::string picked;  // a menu id, or "F5"
        Argv tail;           // after -console enable
        std::string resolution;
    };
    // Presets follow the project's orientation: preset 9 is 1280x720 in landscape and 720x1280 in
    // portrait. An orientation pick drops -position from the arguments, while F5, Refresh and
    // presets keep the moved window's position, 0 included.
    const Case cases[] = {
        {"F5", landscape, {200, 100}, "F5", {"-position", "200,100"}, "960x640"},
        {"F5 at x 0", landscape, {0, 100}, "F5", {"-position", "0,100"}, "960x640"},
        {"Refresh", landscape, {200, 100}, "REFRESH_MENU", {"-position", "200,100"}, "960x640"},
        {"preset, landscape", landscape, {300, 400}, "VIEWSIZE_ITEM_MENU_9", {"-position", "300,400"}, "1280x720"},
        {"preset, portrait", portrait, {300, 400}, "VIEWSIZE_ITEM_MENU_9", {"-position", "300,400"}, "720x1280"},
        {"Portrait", landscape, {300, 400}, "DIRECTION_PORTRAIT_MENU", {}, "640x960"},
        {"Landscape", portrait, {300, 400}, "DIRECTION_LANDSCAPE_MENU", {}, "960x640"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runInChild([&] {
            LogCapture log;
            const std::string dir = c.project.path();
            Argv relaunch;
            bool closedTooLate = false;
            runSimulator({"-workdir", dir},
                         {[&](SimulatorWin& sim) {
                              desktop::Window* window = sim.getWindow();
                              const WindowRect rect = window->getRect();
                              // The window moves before the pick, so the relaunch must report the
                              // new position while keeping the current size.
                              window->move(c.moveTo.left, c.moveTo.top, rect.width(), rect.height(), false);
                              window->send(c.picked == "F5" ? WindowMessage::keyDown(desktop::vkey::F5)
                                                            : pick(c.picked));
                          },
                          [&](SimulatorWin&) { closedTooLate = true; }},
                         [&](const Argv& argv) {
                             relaunch = argv;
                             return true;
                         });
            const std::string exe = SimulatorWin::executablePath();
            Argv expected{exe,           "-workdir",  dir,          "-entry",  dir + "src/main.lua", "-writable-path",
                          dir,           "-resolution", c.resolution, "-console", "enable"};
            expected.insert(expected.end(), c.tail.begin(), c.tail.end());
            EXPECT_EQ(relaunch, expected);
            EXPECT_FALSE(closedTooLate);
            // The logged command line quotes the path arguments but not the resolution or the
            // appended options.
            std::string line = "SimulatorWin::openNewPlayerWithProjectConfig(): " + exe + " -workdir \"" + dir +
                               "\" -entry \"" + dir + "src/main.lua\" -writable-path \"" + dir + "\" -resolution " +
                               c.resolution + " -console enable";
            for (const auto& arg : c.tail) line += " " + arg;
            EXPECT_TRUE(logged(log, line)) << line;
        });
    }
}

TEST(SimulatorRelaunch, DebugLogGoesOnInTheRelaunchedSimulator) {
    TempDir project;
    runInChild([&] {
        LogCapture log;
        Argv relaunch;
        runSimulator({"-workdir", project.path(), "-write-debug-log", "logs/run.txt"},
                     {[&](SimulatorWin& sim) { sim.getWindow()->send(WindowMessage::keyDown(desktop::vkey::F5)); }},
                     [&](const Argv& argv) {
                         relaunch = argv;
                         return true;
                     });
        const auto option = std::find(relaunch.begin(), relaunch.end(), "-write-debug-log");
        ASSERT_NE(option, relaunch.end()) << ::testing::PrintToString(relaunch);
        ASSERT_NE(option + 1, relaunch.end());
        // The relative "logs/run.txt" is handed on resolved against the project folder, so the
        // relaunched simulator writes to the same file from any working directory.
        EXPECT_EQ(option[1], project.path() + "logs/run.txt");
    });
}

TEST(SimulatorRelaunch, FailedStartIsLoggedAndTheSimulatorKeepsRunning) {
    TempDir project;
    runInChild([&] {
        LogCapture log;
        using desktop::FailPoint;
        bool stillRunning = false;
        Argv spawned;
        runSimulator({"-workdir", project.path()},
                     {[&](SimulatorWin& sim) {
                          // The spawn fail point is armed again before the second attempt. Each
                          // relaunch meets a failure, and both must be logged.
                          FailPoint::arm(FailPoint::Op::ProcessSpawn, ENOENT);
                          sim.getWindow()->send(WindowMessage::keyDown(desktop::vkey::F5));
                          FailPoint::arm(FailPoint::Op::ProcessSpawn, ENOENT);
                          sim.getWindow()->send(pick("VIEWSIZE_ITEM_MENU_9"));
                          // The running settings keep what this process shows.
                          EXPECT_EQ(sim.getProjectSettings().getFrameSize(), mg::Size(960, 640));
                          EXPECT_TRUE(menuItem("VIEWSIZE_ITEM_MENU_1")->isChecked());
                      },
                      [&](SimulatorWin& sim) {
                          stillRunning = true;
                          // Another simulator next to this one: this one goes on.
                          sim.setSpawner([&](const Argv& argv) {
                              spawned = argv;
                              return true;
                          });
                          // The spawned argument vector is checked a tick later, in the next
                          // Frame. The loop still runs in this process.
                          sim.spawnPlayer();
                      },
                      [&](SimulatorWin&) { EXPECT_EQ(spawned.at(0), SimulatorWin::executablePath()); }},
                     &SimulatorWin::replaceOnEnd);
        EXPECT_TRUE(stillRunning);
        size_t failures = 0;
        const std::string prefix = "PlayerTaskWin::run() - create process failed, for execute " +
                                   SimulatorWin::executablePath() + " -workdir ";
        // Counts the log lines starting with the failure message for this executable; there must
        // be exactly one per failed relaunch.
        for (const auto& line : log.lines()) failures += line.rfind(prefix, 0) == 0;
        EXPECT_EQ(failures, 2u);
    });
}

TEST(SimulatorRelaunch, StartsANewSimulatorOnTheDroppedProject) {
    TempDir running, next;
    next.write("config.json", R"({"init_cfg": {"name": "next"}})");
    next.write("src/main.lua",
               "local f = assert(io.open('relaunched.txt', 'w'))\n"
               "f:write('ran in the new process')\n"
               "f:close()\n"
               "mg.Director:getInstance():endToLua()\n");
    // The new simulator's script writes relaunched.txt relative to its working directory, and the
    // marker sits in the dropped folder. The wait after runInChild polls for it every 10 ms for up
    // to about 30 seconds.
    const std::string marker = next.path() + "relaunched.txt";
    runInChild([&] {
        LogCapture log;
        Argv relaunch;
        runSimulator({"-workdir", running.path()},
                     {[&](SimulatorWin& sim) {
                         sim.getWindow()->dropFiles({withoutSlash(next.path())});
                         sim.getWindow()->send(WindowMessage::keyDown(desktop::vkey::F5));
                     }},
                     [&](const Argv& argv) {
                         relaunch = argv;
                         Argv simulator = argv;
                         // argv[0] is swapped for the built simulator executable so that a real
                         // new process starts on the dropped project.
                         simulator[0] = MG_SIM_EXECUTABLE;
                         return SimulatorWin::spawnProcess(simulator);
                     });
        EXPECT_EQ(relaunch.at(0), SimulatorWin::executablePath());
    });
    // The new simulator runs on its own; wait for what it leaves behind.
    for (int i = 0; i < 3000 && readFile(marker).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(readFile(marker), "ran in the new process");
}

TEST(SimulatorScripts, LaterErrorsReachTheEntryScriptsTracebackHook) {
    TempDir project;
    project.write("src/main.lua", "function __G__TRACKBACK__(message) print('traced: ' .. message) end\n");
    runInChild([&] {
        LogCapture log;
        runSimulator({project.path()}, {[&](SimulatorWin&) {
            // Run after start-up, so the __G__TRACKBACK__ from the entry script must handle this
            // error. No line may begin with "[LUA ERROR]".
            mg::LuaEngine::getInstance()->runScriptText("error('late boom')");
            EXPECT_TRUE(logged(log, "[LUA-print] traced: [string \"error('late boom')\"]:1: late boom"));
            for (const auto& line : log.lines()) EXPECT_EQ(line.rfind("[LUA ERROR]", 0), std::string::npos) << line;
        }});
    });
}

TEST(SimulatorDebugLog, CopyDataWithTagOneIsAppended) {
    TempDir project;
    const std::string path = project.write("debug.log", "from an earlier run\n");
    runInChild([&] {
        LogCapture log;
        runSimulator({"-workdir", project.path(), "-write-debug-log", "debug.log"}, {[&](SimulatorWin& sim) {
            // Emptied at start-up; the log lines since then are in it.
            const std::string before = readFile(path);
            EXPECT_EQ(before.find("from an earlier run"), std::string::npos);
            EXPECT_NE(before.find("Project Config:\n"), std::string::npos);
            desktop::Window* window = sim.getWindow();
            // The string is built with an explicit length of 28 to keep the embedded NUL. Only the
            // text before it, "first line", is appended, followed by a newline, and the tag-2
            // message is not written.
            window->send(WindowMessage::copyData(1, std::string("first line\0rest of the block", 28)));
            window->send(WindowMessage::copyData(2, "another tag"));
            window->send(WindowMessage::copyData(1, "second"));
            EXPECT_EQ(readFile(path), before + "first line\nsecond\n");
        }});
    });
}

TEST(SimulatorDebugLog, UnwritableFileIsReportedAndStartUpGoesOn) {
    TempDir project;
    // The folder is never created, so the file cannot be opened.
    const std::string path = project.path() + "missing-folder/debug.log";
    runInChild([&] {
        LogCapture log;
        bool started = false;
        runSimulator({"-workdir", project.path(), "-write-debug-log", path}, {[&](SimulatorWin& sim) {
            started = true;
            // A copy-data message that has no file to go to must not stop the run; the file must
            // still not exist after the child ends.
            sim.getWindow()->send(WindowMessage::copyData(1, "nowhere to go"));
        }});
        EXPECT_TRUE(started);
        EXPECT_TRUE(logged(log, "Cannot create debug log file " + path));
    });
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(SimulatorWindow, ClosingTheWindowOrASignalEndsTheLoop) {
    TempDir project;
    // Either closer runs on the first tick. The loop must end before the second Frame, return 0
    // and leave the director ended.
    const Frame closers[] = {[](SimulatorWin& sim) { sim.closeWindow(); }, [](SimulatorWin&) { raise(SIGTERM); }};
    for (const Frame& close : closers) {
        runInChild([&] {
            LogCapture log;
            bool closedTooLate = false;
            EXPECT_EQ(runSimulator({"-workdir", project.path()}, {close, [&](SimulatorWin&) { closedTooLate = true; }}),
                      0);
            EXPECT_FALSE(closedTooLate);
            EXPECT_TRUE(mg::Director::getInstance()->isEnded());
        });
    }
}

}  // namespace
