/*
 * The simulator's application callbacks. On launch they set 60 frames a second, start the Lua
 * script engine, replace its os.execute with one that runs commands through ShellCommand, and run
 * the entry script. Suspend and resume stop and restart the frames along with the background
 * music.
 */
#include "simulator/app/AppDelegate.h"

#include <unistd.h>

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/view/CloseRequests.h"
#include "engine/view/GLView.h"
#include "desktop/ShellCommand.h"
#include "scripting/core/ScriptLaunch.h"
#include "scripting/core/LuaEngine.h"

const char kEntryScript[] = "src/main.lua";

void applyGLContextAttributes() {
    mg::GLContextAttrs attrs = {8, 8, 8, 8, 24, 8};
    mg::GLView::setGLContextAttrs(attrs);
}

namespace {

// os.execute: the command's wait status as a number (without a command,
// whether there is a shell). A command that the user ended with Ctrl-C (or
// Ctrl-\) is the user's request to end the program too, as shells take it.
int executeCommand(lua_State* L) {
    // luaL_optstring answers nullptr for an absent or nil argument, which is the no-command query.
    const char* command = luaL_optstring(L, 1, nullptr);
    if (!command) {
        // This answers 1 when /bin/sh exists and may be executed, and 0 otherwise.
        lua_pushinteger(L, ::access("/bin/sh", X_OK) == 0 ? 1 : 0);
        return 1;
    }
    const int status = desktop::ShellCommand::run(command);
    // A command stopped by the user also asks the program to close.
    if (desktop::ShellCommand::endedByUser(status)) mg::closerequests::ask();
    lua_pushinteger(L, status);
    return 1;
}

// os.execute is only replaced when os is a table. The pop runs either way, so the stack ends as it
// began.
void installCommandRunner(lua_State* L) {
    lua_getglobal(L, "os");
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, executeCommand);
        lua_setfield(L, -2, "execute");
    }
    lua_pop(L, 1);
}

}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() { MgSound::SimpleAudioEngine::end(); }

bool AppDelegate::onLaunchComplete() {
    mg::Director::getInstance()->setAnimationInterval(1.0 / 60);
    mg::LuaEngine* engine = startScriptEngine();
    // The runner is installed before the entry script runs, so the script already sees the
    // replacement.
    installCommandRunner(engine->getStack()->getState());
    // A result of 0 is the only one that counts as a successful launch.
    if (engine->executeScriptFile(kEntryScript) == 0) return true;
    mg::log("The entry script %s returned true or a nonzero number: the launch fails and the simulator ends",
            mg::FileUtils::getInstance()->fullPathForFilename(kEntryScript).c_str());
    return false;
}

void AppDelegate::onSuspend() {
    mg::Director::getInstance()->stopAnimation();
    MgSound::SimpleAudioEngine::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::onResume() {
    mg::Director::getInstance()->startAnimation();
    MgSound::SimpleAudioEngine::getInstance()->resumeBackgroundMusic();
}

void AppDelegate::applyGLContextAttributes() { ::applyGLContextAttributes(); }
