// The simulator's real window driven as a user would, under the virtual
// display of the test "simulator/window": clicks, keys and typing reach the
// game's listeners, the menu bar's entries reach their commands, dialogs
// answer what the user did, and a dropped file reaches the drop listener.
#include "engine/platform/GLPrototypes.h"  // first: GLEW before GLFW's GL header

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "tests/cpp/support/SimulatorProcess.h"
#include "tests/cpp/support/TempDir.h"
#include "desktop/Control.h"
#include "desktop/Dialogs.h"
#include "desktop/Process.h"
#include "desktop/Window.h"
#include "desktop/WindowPresenter.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventKeyboard.h"
#include "engine/view/GLViewImpl.h"
#include "simulator/app/SimulatorWin.h"
#include "desktop/Menu.h"
#include "simulator/player/PlayerEditBoxServiceWin.h"
#include "simulator/player/PlayerFileDialogServiceWin.h"
#include "simulator/player/PlayerMessageBoxServiceWin.h"

namespace {

using simtest::Clock;
using simtest::run;
using simtest::SimulatorProcess;
using simtest::waitUntil;

// A pixel of the screen, as 0xRRGGBB.
unsigned long screenPixel(int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    unsigned long pixel = 0;
    if (XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap)) {
        pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return pixel;
}

// A project that prints what its listeners hear, one "mark" line each.
const char kListeningGame[] = R"(
local director = mg.Director:getInstance()
local view = director:getOpenGLView()
view:setDesignResolutionSize(240, 160, 2)  -- shown whole: 2 frame pixels a point
local scene = mg.Scene:create()
local dispatcher = director:getEventDispatcher()
local function mark(...) print("mark " .. table.concat({...}, " ")) end
local function at(p) return string.format("%.0f %.0f", p.x, p.y) end

local touch = mg.EventListenerTouchOneByOne:create()
touch:registerScriptHandler(function(t) mark("began", t:getId(), at(t:getLocation())) return true end, 40)
touch:registerScriptHandler(function(t) mark("moved", at(t:getLocation())) end, 41)
touch:registerScriptHandler(function(t) mark("ended", at(t:getLocation())) end, 42)
touch:registerScriptHandler(function(t) mark("cancelled") end, 43)
dispatcher:addEventListenerWithFixedPriority(touch, 1)

local mouse = mg.EventListenerMouse:create()
mouse:registerScriptHandler(function(e) mark("down", e:getMouseButton(), at(e:getLocation())) end, 48)
mouse:registerScriptHandler(function(e) mark("up", e:getMouseButton(), at(e:getLocation())) end, 49)
mouse:registerScriptHandler(function(e) mark("scroll", e:getScrollX(), e:getScrollY()) end, 51)
dispatcher:addEventListenerWithFixedPriority(mouse, 1)

local keys = mg.EventListenerKeyboard:create()
keys:registerScriptHandler(function(code) mark("pressed", code) end, 38)
keys:registerScriptHandler(function(code) mark("released", code) end, 39)
dispatcher:addEventListenerWithFixedPriority(keys, 1)

local field = mgui.TextField:create()
scene:addChild(field)
field:addEventListener(function(sender) mark("text", "[" .. sender:getString() .. "]") end)
field:attachWithIME()

dispatcher:addEventListenerWithFixedPriority(mg.EventListenerCustom:create("APP.EVENT", function(e)
    mark("menu", e:getEventName())
end), 1)
dispatcher:addEventListenerWithFixedPriority(mg.EventListenerCustom:create("APP.EVENT.DROP", function(e)
    mark("drop", e:getEventName())
end), 1)

local size = view:getFrameSize()
if size.width ~= 480 then
    mark("relaunched", size.width, size.height)
    director:endToLua()
    return
end
director:runWithScene(scene)
director:getScheduler():scheduleScriptFunc(function()
    mark("ready", view:getFrameZoomFactor())
end, 0, false)
)";

const char kListeningConfig[] = R"({"init_cfg": {"name": "input", "width": 480, "height": 320, "isLandscape": true}})";

class WindowInUse : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "needs a display";
        _project.write("config.json", kListeningConfig);
        _project.write("src/main.lua", kListeningGame);
    }

    // Starts the game and waits until its window shows frames with the menu bar.
    void start() {
        _sim.reset(new SimulatorProcess(_project.path()));
        ASSERT_TRUE(_sim->started());
        const std::string ready = _sim->waitForLine("[LUA-print] mark ready ");
        ASSERT_FALSE(ready.empty()) << _sim->log();
        _zoom = std::stof(ready.substr(ready.rfind(' ') + 1));
        ASSERT_FALSE(_sim->window().empty());
        auto geometry = _sim->geometry();
        _left = geometry["X"];
        _top = geometry["Y"];
        // The game keeps its frame times the zoom; the menu bar sits above it.
        _gameTop = geometry["HEIGHT"] - static_cast<int>(320 * _zoom);
        ASSERT_GT(_gameTop, 0) << "no room for the menu bar";
        EXPECT_EQ(geometry["WIDTH"], static_cast<int>(480 * _zoom));
        run("xdotool windowfocus --sync " + _sim->window());
    }

    // A point of the game area in frame pixels, in the window.
    std::string windowPoint(int x, int y) const {
        return std::to_string(static_cast<int>(x * _zoom)) + " " + std::to_string(_gameTop + static_cast<int>(y * _zoom));
    }
    // Waits for the mark and answers whether it came.
    bool marked(const std::string& text) { return !_sim->waitForLine("[LUA-print] mark " + text).empty(); }
    std::string marks() const {
        std::string out;
        std::istringstream lines(_sim->log());
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("[LUA-print] mark ", 0) == 0 && line.find(" ready ") == std::string::npos)
                out += line.substr(17) + "\n";
        return out;
    }

    TempDir _project;
    std::unique_ptr<SimulatorProcess> _sim;
    float _zoom = 1;
    int _left = 0;
    int _top = 0;
    int _gameTop = 0;
};

int code(mg::EventKeyboard::KeyCode key) { return static_cast<int>(key); }

TEST_F(WindowInUse, ClicksKeysAndTypingReachTheGame) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string w = " --window " + _sim->window() + " ";
    // Left button: touch 0 and mouse button 0, in design points with y up
    // (frame (100, 80) is design (50, 40) from the top, 120 from the bottom).
    run("xdotool mousemove" + w + windowPoint(100, 80) + " mousedown 1");
    ASSERT_TRUE(marked("down 0 50 120")) << marks();
    run("xdotool mousemove" + w + windowPoint(200, 160) + " mouseup 1");
    ASSERT_TRUE(marked("up 0 100 80")) << marks();
    // The right button (1 to the engine) is a mouse event only.
    run("xdotool mousemove" + w + windowPoint(40, 40) + " click 3");
    ASSERT_TRUE(marked("up 1 20 140")) << marks();
    // A click in the menu bar is not the game's; one that follows the pointer
    // out of the bar at once, before the bar is drawn again, is.
    run("xdotool mousemove" + w + "400 " + std::to_string(_gameTop / 2) + " click 1 sleep 0.3 mousemove" + w +
        windowPoint(20, 20) + " click 2");
    ASSERT_TRUE(marked("up 2 10 150")) << marks();
    std::string got = marks();
    EXPECT_NE(got.find("began 0 50 120\ndown 0 50 120\nmoved 100 80\n"), std::string::npos) << got;
    EXPECT_NE(got.find("ended 100 80\nup 0 100 80\ndown 1 20 140\nup 1 20 140\ndown 2 10 150\nup 2 10 150\n"),
              std::string::npos)
        << "the right button touched, or the menu bar's click reached the game: " << got;

    // Keys with the engine's codes; typed text goes to the attached field.
    run("xdotool key a 5 Left F2 Escape shift+b BackSpace");
    ASSERT_TRUE(marked("text [a5]")) << marks();
    ASSERT_TRUE(marked("released " + std::to_string(code(mg::EventKeyboard::KeyCode::KEY_BACKSPACE)))) << marks();
    got = marks();
    using K = mg::EventKeyboard::KeyCode;
    for (K key : {K::KEY_A, K::KEY_5, K::KEY_LEFT_ARROW, K::KEY_F2, K::KEY_ESCAPE, K::KEY_SHIFT, K::KEY_B})
        for (const char* phase : {"pressed ", "released "})
            EXPECT_NE(got.find(phase + std::to_string(code(key)) + "\n"), std::string::npos) << phase << code(key);
    // The field's events: attached, then each change (Shift gives a capital, BackSpace deletes).
    std::string texts;
    std::istringstream lines(got);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("text ", 0) == 0) texts += line + "\n";
    EXPECT_EQ(texts, "text []\ntext [a]\ntext [a5]\ntext [a5B]\ntext [a5]\n");
}

TEST_F(WindowInUse, MenuBarEntriesReachTheirCommands) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string w = " --window " + _sim->window() + " ";
    // The View menu opens below the bar; its second entry is the preset "iPhone 4 (640x960)".
    const int entryX = 100, entryY = 34;
    const unsigned long before = screenPixel(_left + entryX, _top + entryY);
    run("xdotool mousemove" + w + "50 10 click 1");
    ASSERT_TRUE(waitUntil([&] { return screenPixel(_left + entryX, _top + entryY) != before; }))
        << "the View menu did not open";
    run("xdotool mousemove" + w + std::to_string(entryX) + " " + std::to_string(entryY) + " click 1");
    // The script's listener hears the pick; the landscape frame is relaunched as 960 x 640.
    ASSERT_TRUE(marked("menu APP.EVENT")) << marks();
    const std::string relaunch = _sim->waitForLine("SimulatorWin::openNewPlayerWithProjectConfig(): ");
    EXPECT_NE(relaunch.find(" -resolution 960x640"), std::string::npos) << relaunch;
    EXPECT_TRUE(marked("relaunched 960 640")) << _sim->log();
    EXPECT_TRUE(_sim->ended());
}

// Offers one file to the window as a file manager does when a file is
// dropped on it (the drag-and-drop protocol of X, version 5).
class FileDragSource {
public:
    explicit FileDragSource(const std::string& uri) : _uri(uri) {
        _display = XOpenDisplay(nullptr);
        if (!_display) return;
        _self = XCreateSimpleWindow(_display, DefaultRootWindow(_display), 0, 0, 1, 1, 0, 0, 0);
        for (const char* name : {"XdndAware", "XdndEnter", "XdndPosition", "XdndStatus", "XdndDrop", "XdndFinished",
                                 "XdndSelection", "XdndActionCopy", "text/uri-list"})
            _atoms[name] = XInternAtom(_display, name, False);
    }
    ~FileDragSource() {
        if (!_display) return;
        XDestroyWindow(_display, _self);
        XCloseDisplay(_display);
    }

    // Drags over the target at (x, y) on the screen and drops; true once the target says it is done.
    bool drop(Window target, int x, int y) {
        if (!_display) return false;
        XSetSelectionOwner(_display, _atoms["XdndSelection"], _self, CurrentTime);
        send(target, "XdndEnter", {static_cast<long>(_self), 5L << 24, static_cast<long>(_atoms["text/uri-list"]), 0, 0});
        send(target, "XdndPosition", {static_cast<long>(_self), 0, (x << 16) | y, CurrentTime,
                                      static_cast<long>(_atoms["XdndActionCopy"])});
        bool accepted = false, finished = false;
        const auto end = Clock::now() + std::chrono::seconds(20);
        while (!finished && Clock::now() < end) {
            while (XPending(_display)) {
                XEvent event;
                XNextEvent(_display, &event);
                if (event.type == ClientMessage && event.xclient.message_type == _atoms["XdndStatus"] && !accepted) {
                    accepted = (event.xclient.data.l[1] & 1) != 0;
                    if (!accepted) return false;
                    send(target, "XdndDrop", {static_cast<long>(_self), 0, CurrentTime, 0, 0});
                } else if (event.type == ClientMessage && event.xclient.message_type == _atoms["XdndFinished"]) {
                    finished = true;
                } else if (event.type == SelectionRequest) {
                    answer(event.xselectionrequest);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return finished;
    }

private:
    void send(Window target, const char* type, std::initializer_list<long> data) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.display = _display;
        event.xclient.window = target;
        event.xclient.message_type = _atoms[type];
        event.xclient.format = 32;
        int i = 0;
        for (long value : data) event.xclient.data.l[i++] = value;
        XSendEvent(_display, target, False, NoEventMask, &event);
        XFlush(_display);
    }
    void answer(const XSelectionRequestEvent& request) {
        XChangeProperty(_display, request.requestor, request.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(_uri.data()), static_cast<int>(_uri.size()));
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.property = request.property;
        reply.xselection.time = request.time;
        XSendEvent(_display, request.requestor, False, NoEventMask, &reply);
        XFlush(_display);
    }

    std::string _uri;
    Display* _display = nullptr;
    Window _self = 0;
    std::map<std::string, Atom> _atoms;
};

TEST_F(WindowInUse, DroppedFileReachesTheDropListener) {
    ASSERT_NO_FATAL_FAILURE(start());
    // A dropped folder with "config.json" becomes the project of the next relaunch (F5).
    TempDir dropped;
    dropped.write("config.json", R"({"init_cfg": {"entry": "src/other.lua"}})");
    dropped.write("src/main.lua", "print('mark dropped project')\nmg.Director:getInstance():endToLua()\n");
    FileDragSource source("file://" + dropped.path().substr(0, dropped.path().size() - 1) + "\r\n");
    ASSERT_TRUE(source.drop(std::stoul(_sim->window()), _left + 100, _top + 100));
    ASSERT_TRUE(marked("drop APP.EVENT.DROP")) << marks();
    run("xdotool key F5");
    const std::string relaunch = _sim->waitForLine("SimulatorWin::openNewPlayerWithProjectConfig(): ");
    EXPECT_NE(relaunch.find(" -workdir \"" + dropped.path() + "\""), std::string::npos) << relaunch;
    EXPECT_NE(relaunch.find(" -entry \"" + dropped.path() + "src/other.lua\""), std::string::npos) << relaunch;
    EXPECT_TRUE(_sim->ended());
    EXPECT_TRUE(marked("dropped project")) << _sim->log();
}

// A view with a real window in this process, whose dialogs the tests answer
// with xdotool once they show.
class WindowDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "needs a display";
        _view = mg::GLViewImpl::createWithRect("Dialogs", mg::Rect(0, 0, 480, 320), 1.0f);
        ASSERT_NE(_view, nullptr);
        _view->retain();
        _window = _view->getNativeWindow();
        _view->swapBuffers();
        _id = run("timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(::getpid()) +
                  " | head -n 1");
        ASSERT_FALSE(_id.empty());
        _id.pop_back();
        run("xdotool windowfocus --sync " + _id);
    }
    void TearDown() override {
        if (!_view) return;
        _view->end();
        _view->release();
    }

    // Runs `show`, which opens a modal dialog; once the dialog has drawn a
    // few frames, the shell runs the user's command (xdotool).
    template <class Show>
    auto answered(const std::string& user, Show show) {
        desktop::WindowPresenter* presenter = _window->getPresenter();
        int frames = 0;
        desktop::Process process;
        presenter->setModalPump([&] {
            if (++frames == 3) {
                EXPECT_TRUE(process.spawn({"sh", "-c", user}, -1, -1, -1, false));
            }
        });
        auto result = show();
        uint32_t status = 0;
        waitUntil([&] { return process.exitCode(status) && status != desktop::Process::StillActive; });
        EXPECT_GE(frames, 3) << "the dialog did not run in the window";
        return result;
    }

    mg::GLViewImpl* _view = nullptr;
    desktop::Window* _window = nullptr;
    std::string _id;
};

TEST_F(WindowDialogs, MessageBoxesAndTheAboutBoxAnswerWhatWasPressed) {
    player::PlayerMessageBoxServiceWin boxes(_window);
    struct Case {
        int buttons;
        const char* key;
        int result;  // OK 0, Cancel 1, Yes 2, No 3
    };
    const Case cases[] = {{0, "Return", 0}, {0, "Escape", 0}, {3, "Return", 2}, {1, "Escape", 1}, {3, "Escape", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.buttons) + " " + c.key);
        EXPECT_EQ(answered(std::string("xdotool key ") + c.key, [&] { return boxes.showMessageBox("Question", "Go on?", c.buttons); }),
                  c.result);
    }
    // A Yes/No box takes no Escape: it waits for a button.
    EXPECT_EQ(answered("xdotool key Escape; sleep 0.3; xdotool key Return",
                       [&] { return boxes.showMessageBox("Question", "Go on?", 2); }),
              2);

    // The About box ends with OK (Return) or Cancel (Escape).
    mg::Director::getInstance()->setOpenGLView(_view);
    for (const auto& [key, result] : {std::make_pair("Return", 1), std::make_pair("Escape", 2)}) {
        answered(std::string("xdotool key ") + key, [] {
            SimulatorWin::getInstance()->showAboutDialog();
            return 0;
        });
        EXPECT_EQ(desktop::Dialogs::lastDialogBox().result, result) << key;
        EXPECT_EQ(desktop::Dialogs::lastDialogBox().caption, "About Simulator");
    }
}

TEST_F(WindowDialogs, FileDialogsAnswerTheChosenPathOrNothing) {
    TempDir folder;
    folder.write("notes.txt", "n");
    folder.write("picture.png", "p");
    const std::string dir = folder.path().substr(0, folder.path().size() - 1);
    player::PlayerFileDialogServiceWin files(_window);
    // The name field has the keys: a typed name in the start folder, or a full path.
    EXPECT_EQ(answered("xdotool type notes.txt; xdotool key Return",
                       [&] { return files.openSingleFile("Open", folder.path(), "Text|*.txt"); }),
              dir + "/notes.txt");
    EXPECT_EQ(answered("xdotool key Escape", [&] { return files.openSingleFile("Open", folder.path(), ""); }), "");
    // A name that is not there is not taken: the dialog stays until cancelled.
    EXPECT_EQ(answered("xdotool type missing.txt; xdotool key Return; sleep 0.3; xdotool key Escape",
                       [&] { return files.openSingleFile("Open", folder.path(), ""); }),
              "");
    EXPECT_EQ(answered("xdotool key ctrl+a; xdotool type " + dir + "/saved.txt; xdotool key Return",
                       [&] { return files.saveFile("Save", "proposed.txt"); }),
              dir + "/saved.txt");
    EXPECT_EQ(answered("xdotool key Return", [&] { return files.openFolder("Folder", folder.path()); }), dir);
}

TEST_F(WindowDialogs, EditBoxTakesTypedText) {
    player::PlayerEditBoxServiceWin edits(_window);
    edits.showSingleLineEdit(mg::Rect(20, 20, 200, 24));
    desktop::Control* field = _window->getFocus();
    ASSERT_NE(field, nullptr);
    desktop::Process user;
    int frames = 0;
    const bool typed = waitUntil([&] {
        _view->swapBuffers();
        _view->pollEvents();
        if (++frames == 3) {
            EXPECT_TRUE(user.spawn({"xdotool", "type", "hello"}, -1, -1, -1, false));
        }
        return field->getText() == "hello";
    });
    EXPECT_TRUE(typed) << field->getText();
}

TEST_F(WindowDialogs, EngineGLStateSurvivesTheMenuBar) {
    const desktop::MenuHandle bar = desktop::Menu::create();
    desktop::MenuItemInfo entry;
    entry.mask = desktop::menuflag::MaskString | desktop::menuflag::MaskId;
    entry.text = "File";
    entry.id = 7;
    ASSERT_TRUE(desktop::Menu::insertItem(bar, 0, entry));
    _window->setMenu(bar);
    ASSERT_TRUE(_view->makeContextCurrent());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glViewport(3, 4, 50, 60);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDisable(GL_SCISSOR_TEST);
    _view->swapBuffers();
    GLint bound = 0, viewport[4] = {}, source = 0, destination = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_BLEND_SRC_RGB, &source);
    glGetIntegerv(GL_BLEND_DST_RGB, &destination);
    EXPECT_EQ(static_cast<GLuint>(bound), texture);
    EXPECT_EQ(viewport[0], 3);
    EXPECT_EQ(viewport[3], 60);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    glDeleteTextures(1, &texture);
}

}  // namespace
