// morrowgate-fuzz: calls every function of the scripting surface with random
// arguments, stepping frames between batches, on the headless engine set up
// as the host sets it up. The functions are those of the API listing (every
// module, class and global the start-up registers); the calls come from
// fuzz.lua; this program gives it a clock, frames and a watchdog, and reports
// what it finds:
//   morrowgate-fuzz [--seed N] [--calls N] [--batch N] [--slow MS] [--memory MB]
//                   [--hang S] [--trace FROM] [--skip OWNER.NAME]... [--script FILE]
//                   [--reentrant]
// With --reentrant every function the calls hand the engine makes calls of
// its own when the engine calls it (removing, releasing, replacing,
// unscheduling, stopping, re-parenting, running frames, raising errors), at
// the objects being dispatched and their owners first, and a count hook makes
// one such call every few hundred instructions of Lua run inside a callback;
// the input the scenarios need for that (touches, typed text) comes from this
// program.
//   morrowgate-fuzz --sweep [--from N] [--count N] [--every N] [--slice N] [--part I/M]
//                   [--drivers] [--only OWNER.NAME]... [--acts release,empty,replace,error]
//                   [--cap N] [--calls N]
//   morrowgate-fuzz --list-drivers
// sweeps the functions instead, after the first calls (every constructor,
// every function once in each form, then --calls random ones) taught it
// their arguments: each function in turn (numbers N to N+count-1 of the
// whole list, every Nth of them with --every, CI's slice of them with
// --slice (see fuzz.lua), the Ith of every M of those with --part, or those
// named) is called with arguments it accepts, on objects with state
// (children, joints, a touch down, an exchanged request, a linked program,
// running animations...), again and again, with a finalizer armed at
// allocation 0, 1, 2... of the call on Lua's heap (Lua's allocator is
// wrapped here and counts; at the Nth allocation
// the collector's threshold drops, so the next point where the collector
// may run runs a whole cycle and the finalizer) until a call ends before its
// finalizer ran. The finalizer does one act per call: releases the call's
// objects and removes them from the parents that are then their last
// owners, empties their lists (a body's joints deleted), replaces their
// texts, tables and parts, the search paths and the director's view, or
// raises an error (see fuzz.lua). With --drivers (or a driver named by
// --only) the drivers are swept first: functions whose one call makes the
// engine call handlers (a touch, a scheduler's update, node events, a
// skeleton's and an armature's events, contacts, a custom event), so that the
// finalizer runs inside the engine's calls into Lua; a driver's call that an
// error leaves, an allocation it makes outside the handlers' protected calls,
// or an act's error that changes what the handlers hear (beyond the event
// of the handler that took it) is a finding too. A crash or finding names
// the function, the allocation and the act; tests/fuzz/sweep.sh runs the
// whole sweep in slices side by side and gathers what it finds;
// --list-drivers names the drivers it sweeps.
// A crash or a sanitizer report names the call being made (and the latest call
// made from a callback within it, with the callback and where it was handed
// over); a call or frame
// slower than --slow milliseconds is a finding, as is a call that grows Lua's
// memory by more than --memory Mbytes; one that takes --hang seconds ends the
// run. The exit code is 0 for a clean run, 1 with findings. Each
// --skip names a function not to call (as the run's report names them,
// "mg.GLNode..collector") or a scenario or step of fuzz.lua ("fuzz.tableView"),
// to step over a fault found until it is mended.
// The calls run in a child process that ends with this one and can write,
// make and remove files only in a temporary folder of its own (a Landlock
// rule set), which the parent removes afterwards: random calls reach the file
// functions too.
#include "engine/platform/GLPrototypes.h"

#include <fcntl.h>
#include <ftw.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif
#ifndef LANDLOCK_ACCESS_FS_TRUNCATE
#define LANDLOCK_ACCESS_FS_TRUNCATE (1ULL << 14)  // ABI 3, newer than some kernel headers
#endif

#include "engine/2d/nodes/DrawPrimitives.h"
#include "engine/2d/nodes/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefHold.h"
#include "engine/base/WeakPtr.h"
#include "engine/base/ScriptSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/IMEDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/renderer/GLProgram.h"
#include "engine/runtime/Touch.h"
#include "engine/ui/EditBox.h"
#include "engine/studio/armature/Armature.h"
#include "engine/view/GLViewImpl.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/ScriptLaunch.h"
#include "scripting/manual/network/LuaMinXmlHttpRequest.h"
#include "scripting/support/BindingSupport.h"
#include "spine/SkeletonAnimation.h"
#include "tests/runner/ApiListing.h"
#include "tests/runner/LocalHttpServer.h"
#include "tests/runner/TiedChild.h"

#ifndef MG_FUZZ_SCRIPT
#error "MG_FUZZ_SCRIPT must name fuzz.lua"
#endif
// GL's header, where fuzz.lua reads the values of GL's enums ("": none).
#ifndef MG_FUZZ_GL_HEADER
#define MG_FUZZ_GL_HEADER ""
#endif
// The argument shapes of the generated functions, which the sweep draws
// first ("": none).
#ifndef MG_FUZZ_SIGNATURES
#define MG_FUZZ_SIGNATURES ""
#endif

namespace {

struct Options {
    unsigned long seed = 1;
    long calls = 100000;
    long batch = 100;
    double slowMs = 1000;
    double memoryMb = 4;
    long hangSeconds = 60;
    long traceFrom = -1;
    std::vector<std::string> skip;
    std::string script = MG_FUZZ_SCRIPT;
    bool reentrant = false;
    bool callsGiven = false;
    // The sweep: the functions from number `from` (of the whole list), `count`
    // of them (-1: to the end), or those named by --only; the acts; the
    // highest allocation a finalizer is armed at.
    bool sweep = false;
    bool drivers = false;
    long from = 1;
    long count = -1;
    long every = 1;
    long slice = 0;
    long part = 1;
    long parts = 1;
    std::vector<std::string> only;
    std::string acts = "release,empty,replace,error";
    long cap = 2000;
};

// What the child is doing, read by the watchdog and the crash report: in
// memory shared with the parent, which names the call itself when the child
// ends without doing so (a sanitizer that exits, a kill).
struct Activity {
    long call;
    char form[16];
    char owner[96];
    char name[96];
    long frame;
    bool inFrame;
    bool closing;   // the run's state closes (its collectors run)
    double since;   // when the call or frame began; 0 when idle
    bool reported;  // the child said how it ended
    // The latest call a callback made within the current call or frame, as
    // fuzz.lua words it ("" when none).
    char inner[320];
};
Activity* g_shared = nullptr;
#define g_now (*static_cast<volatile Activity*>(g_shared))
long g_hangSeconds = 60;
// The log lines before this one were there before the current call.
size_t g_logMark = 0;

double monotonicSeconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Writes without stdio, so that signal handlers may use it.
void writeText(const char* text) {
    if (write(STDERR_FILENO, text, std::strlen(text)) < 0) return;
}

void writeNumber(long n) {
    char digits[24];
    int i = sizeof digits - 1;
    digits[i] = '\0';
    bool negative = n < 0;
    unsigned long u = negative ? 0ul - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    do {
        digits[--i] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u && i > 1);
    if (negative) digits[--i] = '-';
    writeText(digits + i);
}

void describeActivity() {
    if (g_now.closing) {
        writeText("the state's close after call ");
        writeNumber(g_now.call);
    } else if (g_now.inFrame) {
        writeText("frame ");
        writeNumber(g_now.frame);
        writeText(" after call ");
        writeNumber(g_now.call);
    } else {
        writeText("call ");
        writeNumber(g_now.call);
        writeText(" (");
        writeText(const_cast<const char*>(g_now.form));
        writeText(") ");
        writeText(const_cast<const char*>(g_now.owner));
        writeText(".");
        writeText(const_cast<const char*>(g_now.name));
    }
    if (g_now.inner[0]) {
        writeText(", ");
        writeText(const_cast<const char*>(g_now.inner));
    }
}

void onDeath() {
    g_now.reported = true;
    writeText("fuzz: died in ");
    describeActivity();
    writeText("\n");
}

#if !defined(__SANITIZE_ADDRESS__)
void onFatalSignal(int signal) {
    onDeath();
    std::raise(signal);  // the default action now (SA_RESETHAND)
}
#endif

// Every second: a call or frame that has run for the hang limit ends the run.
void onWatchdog(int) {
    const double since = g_now.since;
    if (since == 0 || monotonicSeconds() - since < static_cast<double>(g_hangSeconds)) return;
    g_now.reported = true;
    writeText("fuzz: FINDING hang: ");
    describeActivity();
    writeText(" still runs\n");
    _exit(3);
}

void installHandlers() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(onDeath);
#else
    // On a stack of its own, so that a stack overflow is reported too.
    static char altStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = altStack;
    stack.ss_size = sizeof altStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(s, &action, nullptr);
#endif
    std::signal(SIGALRM, onWatchdog);
    itimerval every{{1, 0}, {1, 0}};
    setitimer(ITIMER_REAL, &every, nullptr);
}

// ---- the "fuzz" table of fuzz.lua ----

// fuzz.enter(call, form, owner, name): a call begins; nested calls (from
// callbacks) keep the outermost start.
void keepText(volatile char* to, size_t size, const char* text) {
    size_t i = 0;
    for (; text && text[i] && i + 1 < size; ++i) to[i] = text[i];
    to[i] = '\0';
}

int fuzzEnter(lua_State* L) {
    g_now.call = static_cast<long>(lua_tointeger(L, 1));
    keepText(g_now.form, sizeof g_now.form, lua_tostring(L, 2));
    keepText(g_now.owner, sizeof g_now.owner, lua_tostring(L, 3));
    keepText(g_now.name, sizeof g_now.name, lua_tostring(L, 4));
    g_now.since = monotonicSeconds();
    g_now.inner[0] = '\0';
    g_logMark = mg::logsink::lines().size();
    return 0;
}

// fuzz.inner(text): what the latest call made from a callback is ("in call
// ...", "after call ..."), named after the current call or frame.
int fuzzInner(lua_State* L) {
    keepText(g_now.inner, sizeof g_now.inner, lua_tostring(L, 1));
    return 0;
}

// fuzz.log(): the log lines of the current call (argument reports and the like).
int fuzzLog(lua_State* L) {
    const auto& lines = mg::logsink::lines();
    lua_newtable(L);
    for (size_t i = g_logMark, n = 1; i < lines.size(); ++i, ++n) {
        lua_pushlstring(L, lines[i].data(), lines[i].size());
        lua_rawseti(L, -2, static_cast<int>(n));
    }
    return 1;
}

// fuzz.leave(): the seconds since enter.
int fuzzLeave(lua_State* L) {
    lua_pushnumber(L, monotonicSeconds() - g_now.since);
    g_now.since = 0;
    return 1;
}

int fuzzClock(lua_State* L) {
    lua_pushnumber(L, monotonicSeconds());
    return 1;
}

int fuzzClearLog(lua_State*) {
    mg::logsink::clear();
    return 0;
}

// fuzz.sceneCount(): the scenes on the director's stack (a pop of the last
// one ends the run).
int fuzzSceneCount(lua_State* L) {
    lua_pushinteger(L, static_cast<lua_Integer>(mg::Director::getInstance()->getSceneCount()));
    return 1;
}

// A touch of phase (0 began, 1 moved, 2 ended, 3 cancelled) at a point of
// the scene (GL coordinates), handed to the view as the platform does.
void touchView(mg::GLView* view, int phase, intptr_t id, mg::Vec2 point) {
    const mg::Vec2 design = mg::Director::getInstance()->convertToUI(point);
    const mg::Rect port = view->getViewPortRect();
    const float x = design.x * view->getScaleX() + port.origin.x;
    const float y = design.y * view->getScaleY() + port.origin.y;
    if (phase == 0)
        view->handleTouchesBegin(1, &id, &x, &y);
    else if (phase == 1)
        view->handleTouchesMove(1, &id, &x, &y);
    else if (phase == 2)
        view->handleTouchesEnd(1, &id, &x, &y);
    else
        view->handleTouchesCancel(1, &id, &x, &y);
}

// fuzz.touch(phase, id, x, y[, view]): a touch at a point of the scene (GL
// coordinates) handed to the view (the director's by default) as the
// platform does; phase 0 began, 1 moved, 2 ended, 3 cancelled.
int fuzzTouch(lua_State* L) {
    auto* director = mg::Director::getInstance();
    mg::GLView* view = director->getOpenGLView();
    if (!lua_isnoneornil(L, 5)) {
        tolua_Error error;
        if (!tolua_isusertype(L, 5, "mg.GLView", 0, &error)) mgbind::raiseFerror(L, "touch", &error);
        view = static_cast<mg::GLView*>(tolua_tousertype(L, 5, nullptr));
    }
    if (!view) return 0;
    touchView(view, static_cast<int>(luaL_checkinteger(L, 1)), static_cast<intptr_t>(luaL_checkinteger(L, 2)),
              mg::Vec2(static_cast<float>(luaL_checknumber(L, 3)), static_cast<float>(luaL_checknumber(L, 4))));
    return 0;
}

// fuzz.type(text): text typed into the input method; "\b" deletes backward.
int fuzzType(lua_State* L) {
    size_t length = 0;
    const char* text = luaL_checklstring(L, 1, &length);
    auto* ime = mg::IMEDispatcher::sharedDispatcher();
    for (size_t i = 0; i < length; ++i) {
        if (text[i] == '\b')
            ime->dispatchDeleteBackward();
        else
            ime->dispatchInsertText(text + i, 1);
    }
    return 0;
}

// fuzz.httpUrl(): the address of an HTTP server of this process that
// answers every request for it with a body of a few hundred bytes (the
// sweep's requests exchange with it).
int fuzzHttpUrl(lua_State* L) {
    static mgtest::LocalHttpServer* server = nullptr;
    if (!server) {
        server = new mgtest::LocalHttpServer();
        std::string body;
        for (int i = 0; i < 8; ++i) body += "a body the request keeps, line " + std::to_string(i) + "\n";
        server->route("/sweep", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                                    std::to_string(body.size()) + "\r\n\r\n" + body);
    }
    lua_pushfstring(L, "http://127.0.0.1:%d/sweep", server->port());
    return 1;
}

// fuzz.step(dt): the director's scheduler updated, as a frame updates it
// (what other threads posted to the main thread runs).
int fuzzStep(lua_State* L) {
    mg::Director::getInstance()->getScheduler()->update(static_cast<float>(luaL_checknumber(L, 1)));
    return 0;
}

// fuzz.enter(node) and fuzz.exit(node): the node runs, as the scenes of a
// transition run (its bodies join the world of its scene), and stops again.
mg::Node* nodeAt(lua_State* L, const char* name) {
    tolua_Error error;
    if (!tolua_isusertype(L, 1, "mg.Node", 0, &error)) mgbind::raiseFerror(L, name, &error);
    return static_cast<mg::Node*>(tolua_tousertype(L, 1, nullptr));
}

int fuzzEnterNode(lua_State* L) {
    mg::Node* node = nodeAt(L, "enter");
    if (node && !node->isRunning()) {
        node->onEnter();
        node->onEnterTransitionDidFinish();
    }
    return 0;
}

int fuzzExitNode(lua_State* L) {
    mg::Node* node = nodeAt(L, "exit");
    if (node && node->isRunning()) {
        node->onExitTransitionDidStart();
        node->onExit();
    }
    return 0;
}

// fuzz.sleep(seconds).
int fuzzSleep(lua_State* L) {
    const double seconds = luaL_checknumber(L, 1);
    if (seconds > 0 && seconds < 10) {
        timespec t{static_cast<time_t>(seconds), static_cast<long>((seconds - static_cast<double>(static_cast<time_t>(seconds))) * 1e9)};
        nanosleep(&t, nullptr);
    }
    return 0;
}

// What a driver of the sweep (below) is doing, which the allocator watches.
struct Drive {
    bool active = false;
    int depth = 0;           // the host's protected calls running when the driver began
    long outside = 0;        // allocations made at that depth
    long firstOutside = -1;  // the sweep's count at the first of them
};
Drive g_drive;
int stackDepth() { return mg::LuaEngine::getInstance()->getStack()->getCallDepth(); }

// ---- the sweep's finalizer at the Nth allocation ----
// Lua's allocator, wrapped: while a call of fuzz.sweepCall runs, new blocks
// are counted, and at the one numbered armAt the collector's threshold is
// set to the memory in use, so that the next point where the collector may
// run (the next allocating API call or instruction) runs a whole cycle
// (step multiplier 0), which runs the call's finalizer. Points where the
// collector may run that no new block comes between are told apart by
// letting `skip` of them pass: the finalizer then makes a new one of itself
// and sets the pause to 0, so that the next point runs a cycle again.
struct Sweep {
    lua_State* L = nullptr;
    lua_Alloc alloc = nullptr;
    void* data = nullptr;
    bool counting = false;
    long count = 0;
    long armAt = -1;
    long skip = 0;
    int pause = 200;
    bool live = false;  // the current call's act has not run
    long firedAt = -1;  // the count when the finalizer first ran
    long actAt = -1;    // the count when the act ran
};
Sweep g_sweep;

void* sweepAlloc(void*, void* block, size_t oldSize, size_t newSize) {
    if (g_sweep.counting && !block && newSize > 0 && ++g_sweep.count == g_sweep.armAt)
        lua_gc(g_sweep.L, LUA_GCRESTART, 0);
    if (g_drive.active && !block && newSize > 0 && stackDepth() == g_drive.depth &&
        g_drive.outside++ == 0)
        g_drive.firstOutside = g_sweep.count;
    return g_sweep.alloc(g_sweep.data, block, oldSize, newSize);
}

// The __gc of the call's finalizer (upvalue 2 its metatable): after letting
// `skip` points pass, the act (upvalue 1) once, in the call it was armed for.
int sweepFinalizer(lua_State* L) {
    if (!g_sweep.live) return 0;
    if (g_sweep.firedAt < 0) g_sweep.firedAt = g_sweep.count;
    if (g_sweep.skip > 0) {
        --g_sweep.skip;
        g_sweep.counting = false;
        lua_gc(L, LUA_GCSETPAUSE, 0);
        lua_newuserdata(L, 0);
        lua_pushvalue(L, lua_upvalueindex(2));
        lua_setmetatable(L, -2);
        lua_pop(L, 1);
        g_sweep.counting = true;
        return 0;
    }
    g_sweep.live = false;
    g_sweep.counting = false;
    g_sweep.actAt = g_sweep.count;
    lua_gc(L, LUA_GCSETPAUSE, g_sweep.pause);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_call(L, 0, 0);
    return 0;
}

// fuzz.sweepCall(N, S, act, fn, ...): fn(...) with a finalizer that calls
// act armed at allocation N of the call (0: at the first point the collector
// may run; -1: never), at the S+1th point where the collector may run from
// there. Answers whether the act ran, the allocation counts when the
// finalizer first ran and when the act ran, the allocations the call made
// (until then), whether the call succeeded, and its results or error.
int fuzzSweepCall(lua_State* L) {
    const long armAt = static_cast<long>(luaL_checkinteger(L, 1));
    const long skip = static_cast<long>(luaL_checkinteger(L, 2));
    luaL_checktype(L, 3, LUA_TFUNCTION);
    const int arguments = lua_gettop(L) - 4;
    luaL_argcheck(L, arguments >= 0, 4, "no function");
    luaL_checkstack(L, 8, "sweep");
    const int stepmul = lua_gc(L, LUA_GCSETSTEPMUL, 0);
    g_sweep.pause = lua_gc(L, LUA_GCSETPAUSE, 200);
    lua_gc(L, LUA_GCSETPAUSE, g_sweep.pause);
    lua_gc(L, LUA_GCSTOP, 0);
    // The finalizer's userdata, unreachable once popped.
    lua_newuserdata(L, 0);
    lua_createtable(L, 0, 1);
    lua_pushvalue(L, 3);
    lua_pushvalue(L, -2);
    lua_pushcclosure(L, sweepFinalizer, 2);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_pop(L, 1);
    lua_remove(L, 3);
    g_sweep.count = 0;
    g_sweep.armAt = armAt;
    g_sweep.skip = skip;
    g_sweep.live = armAt >= 0;
    g_sweep.firedAt = g_sweep.actAt = -1;
    g_sweep.counting = true;
    if (armAt == 0) lua_gc(L, LUA_GCRESTART, 0);
    const int status = lua_pcall(L, arguments, LUA_MULTRET, 0);
    const bool acted = armAt >= 0 && !g_sweep.live;
    g_sweep.counting = false;
    g_sweep.live = false;
    g_sweep.armAt = -1;
    lua_gc(L, LUA_GCSETSTEPMUL, stepmul);
    lua_gc(L, LUA_GCSETPAUSE, g_sweep.pause);
    lua_gc(L, LUA_GCRESTART, 0);
    const int results = lua_gettop(L) - 2;
    const lua_Integer counts[] = {g_sweep.firedAt, g_sweep.actAt, g_sweep.count};
    lua_pushboolean(L, acted);
    lua_insert(L, 3);
    for (int i = 0; i < 3; ++i) {
        lua_pushinteger(L, counts[i]);
        lua_insert(L, 4 + i);
    }
    lua_pushboolean(L, status == 0);
    lua_insert(L, 7);
    return results + 5;
}

// ---- the sweep's own fixtures: bindings of the faulty form ----
// Each takes a node, then reaches a point where the collector may run, then
// uses the node without having held it; where the node went meanwhile it
// ends the run (SIGABRT) instead of reading freed memory, in any build. The
// sweep meets them only when --only names them.

// The node taken, then a text made anew (an allocation, and the point before it).
int fuzzUnheldName(lua_State* L) {
    tolua_Error error;
    if (!tolua_isusertype(L, 1, "mg.Node", 0, &error) || !tolua_isnoobj(L, 2, &error))
        mgbind::raiseFerror(L, "unheldName", &error);
    auto* node = static_cast<mg::Node*>(tolua_tousertype(L, 1, nullptr));
    if (!node) return luaL_error(L, "invalid 'self' in function 'unheldName'");
    static long made = 0;
    const mg::WeakPtr<mg::Node> taken(node);
    lua_pushfstring(L, "text %d made anew", static_cast<int>(++made));
    if (taken.expired()) {
        writeText("fuzz: fuzz.unheldName used a node that went while its text was made\n");
        std::abort();
    }
    lua_pushstring(L, node->getName().c_str());
    return 2;
}

// A point with no allocation (an existing text pushed), then the node taken,
// then its second argument turned to text (a number's makes one).
int fuzzUnheldText(lua_State* L) {
    tolua_Error error;
    if (!tolua_isusertype(L, 1, "mg.Node", 0, &error) || !tolua_isstring(L, 2, 0, &error) ||
        !tolua_isnoobj(L, 3, &error))
        mgbind::raiseFerror(L, "unheldText", &error);
    lua_pushstring(L, "mg.Node");
    lua_pop(L, 1);
    auto* node = static_cast<mg::Node*>(tolua_tousertype(L, 1, nullptr));
    if (!node) return luaL_error(L, "invalid 'self' in function 'unheldText'");
    const mg::WeakPtr<mg::Node> taken(node);
    const char* text = lua_tostring(L, 2);
    if (taken.expired()) {
        writeText("fuzz: fuzz.unheldText used a node that went while its argument became text\n");
        std::abort();
    }
    node->setName(text);
    return 0;
}

// The forms below each take an engine object, copy a pointer into it (a
// text, a description, a list), reach a point where the collector may run
// (an allocation of the push, as the faulty form's own push would), and
// then read through that pointer: where the object went or replaced what the
// pointer names meanwhile, they end the run instead of reading freed memory.

// Argument 1 an object of the type (then the strings named), else the
// binding's type report; its engine object, or an error when it is gone.
template <class T>
T* fixtureSelf(lua_State* L, const char* type, const char* name, int strings = 0) {
    tolua_Error error;
    bool ok = tolua_isusertype(L, 1, type, 0, &error);
    for (int i = 2; ok && i <= strings + 1; ++i) ok = tolua_isstring(L, i, 0, &error);
    if (!ok || !tolua_isnoobj(L, strings + 2, &error)) mgbind::raiseFerror(L, name, &error);
    auto* object = static_cast<T*>(tolua_tousertype(L, 1, nullptr));
    if (!object) luaL_error(L, "invalid 'self' in function '%s'", name);
    return object;
}

[[noreturn]] void fixtureFault(const char* text) {
    writeText(text);
    std::abort();
}

// A point where the collector may run, after a new block: a text made anew.
void pointWithAllocation(lua_State* L) {
    static long made = 0;
    lua_pushfstring(L, "fixture text %d", static_cast<int>(++made));
    lua_pop(L, 1);
}

// An exchanged request's body, read from the request's own string after a
// point (an empty body reads nothing).
int fuzzUnheldResponse(lua_State* L) {
    auto* request = fixtureSelf<LuaMinXmlHttpRequest>(L, "mg.XMLHttpRequest", "unheldResponse");
    const std::string& body = request->getResponseBody();
    const char* data = body.data();
    const size_t size = body.size();
    const mg::WeakPtr<LuaMinXmlHttpRequest> taken(request);
    pointWithAllocation(L);
    if (size > 0 && (taken.expired() || request->getResponseBody().data() != data))
        fixtureFault("fuzz: fuzz.unheldResponse read a body that went while its text was made\n");
    lua_pushlstring(L, data, size);
    return 1;
}

// A program's description of a uniform, read from the program's own map
// after the allocation of the table it fills.
int fuzzUnheldUniform(lua_State* L) {
    const std::string name = lua_tostring(L, 2) ? lua_tostring(L, 2) : "";
    auto* program = fixtureSelf<mg::GLProgram>(L, "mg.GLProgram", "unheldUniform", 1);
    mg::Uniform* uniform = program->getUniform(name);
    if (!uniform) {
        lua_pushnil(L);
        return 1;
    }
    const mg::WeakPtr<mg::GLProgram> taken(program);
    lua_createtable(L, 0, 4);
    lua_pop(L, 1);
    if (taken.expired() || program->getUniform(name) != uniform)
        fixtureFault("fuzz: fuzz.unheldUniform read a description that went while its table was made\n");
    uniformToLua(L, *uniform);
    return 1;
}

// A view's touches, copied without a hold and pushed after the table's
// allocation, each push a point of its own.
int fuzzUnheldTouches(lua_State* L) {
    auto* view = fixtureSelf<mg::GLView>(L, "mg.GLView", "unheldTouches");
    const std::vector<mg::Touch*> touches = view->getAllTouches();
    const std::vector<mg::WeakPtr<mg::Touch>> taken(touches.begin(), touches.end());
    lua_createtable(L, static_cast<int>(touches.size()), 0);
    for (size_t i = 0; i < touches.size(); ++i) {
        if (taken[i].expired()) fixtureFault("fuzz: fuzz.unheldTouches pushed a touch that went meanwhile\n");
        mgbind::pushObject(L, "mg.Touch", touches[i]);
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return 1;
}

// A body's joints, walked in the body's own list while each is pushed
// (nothing can hold a joint): a joint deleted meanwhile, or one pushed while
// it went, ends the run.
int fuzzUnheldJoints(lua_State* L) {
    auto* body = fixtureSelf<mg::PhysicsBody>(L, "mg.PhysicsBody", "unheldJoints");
    const std::vector<mg::PhysicsJoint*>& joints = body->getJoints();
    const std::vector<mg::PhysicsJoint*> listed = joints;
    const mg::WeakPtr<mg::PhysicsBody> taken(body);
    const auto stillListed = [&](size_t i) {
        return !taken.expired() && i < joints.size() && joints[i] == listed[i];
    };
    lua_newtable(L);
    for (size_t i = 0; i < listed.size(); ++i) {
        if (!stillListed(i)) fixtureFault("fuzz: fuzz.unheldJoints walked a list of joints that changed\n");
        objectToLua(L, "mg.PhysicsJoint", listed[i]);
        if (!stillListed(i)) fixtureFault("fuzz: fuzz.unheldJoints pushed a joint that went meanwhile\n");
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return 1;
}

// An edit box's text, pushed from the box's own characters after a point.
int fuzzUnheldChars(lua_State* L) {
    auto* box = fixtureSelf<mg::ui::EditBox>(L, "mgui.EditBox", "unheldChars");
    const char* text = box->getText();
    const mg::WeakPtr<mg::ui::EditBox> taken(box);
    pointWithAllocation(L);
    if (taken.expired() || box->getText() != text)
        fixtureFault("fuzz: fuzz.unheldChars read a text that changed while another was made\n");
    lua_pushstring(L, text);
    return 1;
}

// ---- the sweep's drivers ----
// A driver is a function of no arguments whose one call makes the engine do
// work that calls scripts back, on objects that fuzz.lua made and staged
// (fuzz.stage(...): weak pointers, read again at each step). The sweep
// calls it as it calls any function, with a finalizer armed at each
// allocation in turn: those of the handlers' calls, made inside the
// engine's work. A driver runs no Lua of its own, so an error that leaves
// its call has crossed the engine's frames. While it runs, an allocation on
// Lua's heap made outside every protected call of the host (where a
// finalizer's error would cross them too) is counted (fuzz.driven()).
std::vector<mg::WeakPtr<mg::Ref>> g_staged;

// The staged object at position i, when it is still there and of type T.
template <class T>
T* staged(size_t i) {
    return i < g_staged.size() ? dynamic_cast<T*>(g_staged[i].get()) : nullptr;
}

class Driving {
public:
    Driving() {
        g_drive.active = true;
        g_drive.depth = stackDepth();
        g_drive.outside = 0;
        g_drive.firstOutside = -1;
    }
    ~Driving() { g_drive.active = false; }
};

// A touch on the director's view at a point of the scene (GL coordinates):
// began, moved, ended; a new id each time.
void driveTouch() {
    auto* director = mg::Director::getInstance();
    static intptr_t id = 1000;
    ++id;
    const mg::Vec2 points[] = {{100, 100}, {104, 102}, {104, 102}};
    for (int phase = 0; phase < 3; ++phase) {
        mg::GLView* view = director->getOpenGLView();
        if (!view) return;
        touchView(view, phase, id, points[phase]);
    }
}

// A frame's update of the director's scheduler: scheduled functions, node
// updates, the actions (a CallFunc among them).
void driveSchedule() { mg::Director::getInstance()->getScheduler()->update(1.0f / 60); }

// Staged: a running parent and a node with handlers: the node added (enter
// events), then removed with its cleanup (exit events).
void driveNodeEvents() {
    auto* parent = staged<mg::Node>(0);
    auto* node = staged<mg::Node>(1);
    if (!parent || !node) return;
    parent->addChild(node);
    if (auto* again = staged<mg::Node>(1)) again->removeFromParent();
}

// Staged: a skeleton running an animation with events: 0.6 s of it.
void driveSpineEvents() {
    if (auto* skeleton = staged<spine::SkeletonAnimation>(0)) skeleton->update(0.6f);
}

// Staged: a running scene with a world whose bodies touch: two steps.
void driveContacts() {
    for (int i = 0; i < 2; ++i) {
        auto* scene = staged<mg::Scene>(0);
        if (!scene || !scene->getPhysicsWorld()) return;
        scene->getPhysicsWorld()->step(1.0f / 60);
    }
}

// Staged: an armature playing a movement with frame events: 0.4 s of it.
void driveArmatureEvents() {
    if (auto* armature = staged<mgstudio::Armature>(0)) armature->update(0.4f);
}

// The custom event "sweep.event" dispatched by the director's dispatcher.
void driveCustomEvent() { mg::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("sweep.event"); }

// The sweep's fixtures among the drivers (swept only when --only names
// them), each of a faulty form.

int nodeEventHandler(mg::Node* node) {
    return mg::ScriptHandlerMgr::getInstance()->findObjectHandler(node, mg::ScriptHandlerMgr::HandlerType::NodeEvent);
}

// The node event handler of the staged node called with what push pushes
// before the handler's protected call.
void callStagedNodeHandler(void (*push)(mg::LuaStack* stack)) {
    auto* node = staged<mg::Node>(0);
    const int handler = node ? nodeEventHandler(node) : 0;
    mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
    mg::LuaStack::HandlerCall call;
    if (!handler || !stack->openHandlerCall(handler, call)) return;
    push(stack);
    stack->finishHandlerCall(call);
}

// A handler called with a text made at its first push, before the handler's
// protected call (staged: an object with a node event handler).
void driveTextAtFirstPush() {
    callStagedNodeHandler([](mg::LuaStack* stack) {
        static mg::LuaStack::KeptText text{"a text made at its first push"};
        stack->pushKeptText(text);
    });
}

// A skeleton's event handler called, as its update calls it (the skeleton
// held), with a table whose field is read, inside the push, from the
// engine's own track (staged: a skeleton running an animation, an event
// handler filed for it): a finalizer run by the table's allocation may
// clear the track.
void driveTrackNameInPush() {
    auto* skeleton = staged<spine::SkeletonAnimation>(0);
    if (!skeleton) return;
    const mg::RefHold hold(skeleton);
    const int handler = mg::ScriptHandlerMgr::getInstance()->findObjectHandler(
        skeleton, mg::ScriptHandlerMgr::HandlerType::SpineTrackEvent);
    const spine::TrackEntry* entry = skeleton->getCurrent(0);
    if (!handler || !entry) return;
    mg::LuaEngine::getInstance()->getStack()->callHandlerWith(handler, [&](lua_State* L) {
        lua_createtable(L, 0, 1);
        if (skeleton->getCurrent(0) != entry)
            fixtureFault("fuzz: fuzz.drive.trackNameInPush read a track that went while its table was made\n");
        lua_pushstring(L, entry->animation ? entry->animation->name.c_str() : "");
        lua_setfield(L, -2, "animation");
        return 1;
    });
}

// A handler called with a text pushed before the handler's protected call
// by lua_pushstring, which may run the collector even when the text exists
// (staged: an object with a node event handler).
void driveTextBeforeCall() {
    callStagedNodeHandler([](mg::LuaStack* stack) {
        lua_pushstring(stack->getState(), "fuzz");  // the fuzzer's table's name: it exists
    });
}

// The node event handlers of the staged nodes called in turn, the rest
// dropped once one's call took an error.
void driveDropsAfterError() {
    for (size_t i = 0; i < g_staged.size(); ++i) {
        auto* node = staged<mg::Node>(i);
        if (!node) continue;
        const int handler = nodeEventHandler(node);
        const bool called = mg::LuaEngine::getInstance()->getStack()->callHandlerWith(
            handler, 0,
            [](lua_State* L) {
                lua_pushstring(L, "called");
                return 1;
            },
            [](lua_State*, int) {});
        if (!called) return;
    }
}

struct Driver {
    const char* name;
    void (*drive)();
    bool fixture;
};
const Driver kDrivers[] = {
    {"touch", driveTouch, false},
    {"schedule", driveSchedule, false},
    {"nodeEvents", driveNodeEvents, false},
    {"spineEvents", driveSpineEvents, false},
    {"contacts", driveContacts, false},
    {"armatureEvents", driveArmatureEvents, false},
    {"customEvent", driveCustomEvent, false},
    {"textAtFirstPush", driveTextAtFirstPush, true},
    {"trackNameInPush", driveTrackNameInPush, true},
    {"textBeforeCall", driveTextBeforeCall, true},
    {"dropsAfterError", driveDropsAfterError, true},
};

// fuzz.drive.NAME(): the driver's work, counted as said above.
int fuzzDrive(lua_State* L) {
    const auto* driver = static_cast<const Driver*>(lua_touserdata(L, lua_upvalueindex(1)));
    const Driving driving;
    driver->drive();
    return 0;
}

// fuzz.stage(...): the objects the drivers work on, from now on.
int fuzzStage(lua_State* L) {
    g_staged.clear();
    for (int i = 1; i <= lua_gettop(L); ++i) {
        auto* object = lua_isuserdata(L, i) ? static_cast<mg::Ref*>(mgbind::objectAgain(L, i)) : nullptr;
        g_staged.emplace_back(object);
    }
    return 0;
}

// fuzz.driven(): the allocations of the last driver's call made outside the
// host's protected calls, and the sweep's count at the first of them (-1).
int fuzzDriven(lua_State* L) {
    lua_pushinteger(L, g_drive.outside);
    lua_pushinteger(L, g_drive.firstOutside);
    return 2;
}

// fuzz.drive: the drivers by name; fuzz.drivers: their names in order, the
// fixtures' after the others' (fuzz.fixtureDrivers).
void registerDrivers(lua_State* L) {
    lua_getglobal(L, "fuzz");
    lua_newtable(L);
    lua_newtable(L);
    lua_newtable(L);
    int plain = 0, fixtures = 0;
    for (const Driver& driver : kDrivers) {
        lua_pushlightuserdata(L, const_cast<Driver*>(&driver));
        lua_pushcclosure(L, fuzzDrive, 1);
        lua_setfield(L, -4, driver.name);
        lua_pushstring(L, driver.name);
        lua_rawseti(L, driver.fixture ? -2 : -3, driver.fixture ? ++fixtures : ++plain);
    }
    lua_setfield(L, -4, "fixtureDrivers");
    lua_setfield(L, -3, "drivers");
    lua_setfield(L, -2, "drive");
    lua_pop(L, 1);
}

// fuzz.fail(text): a finding of fuzz.lua's checks (text) ends the run as a
// death does, naming the call.
int fuzzFail(lua_State* L) {
    std::fflush(stdout);
    writeText(luaL_checkstring(L, 1));
    writeText("\n");
    onDeath();
    _exit(1);
}

// fuzz.drainPool(): the autorelease pool let go, as at a frame's end.
int fuzzDrainPool(lua_State*) {
    mg::PoolManager::getInstance()->getCurrentPool()->clear();
    return 0;
}

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--reentrant") {
            o.reentrant = true;
            continue;
        }
        if (flag == "--sweep") {
            o.sweep = true;
            continue;
        }
        if (flag == "--drivers") {
            o.drivers = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        if (flag == "--seed")
            o.seed = std::strtoul(value, nullptr, 10);
        else if (flag == "--calls") {
            o.calls = std::strtol(value, nullptr, 10);
            o.callsGiven = true;
        } else if (flag == "--from")
            o.from = std::strtol(value, nullptr, 10);
        else if (flag == "--count")
            o.count = std::strtol(value, nullptr, 10);
        else if (flag == "--every")
            o.every = std::strtol(value, nullptr, 10);
        else if (flag == "--slice")
            o.slice = std::strtol(value, nullptr, 10);
        else if (flag == "--part") {
            if (std::sscanf(value, "%ld/%ld", &o.part, &o.parts) != 2) return false;
        }
        else if (flag == "--only")
            o.only.push_back(value);
        else if (flag == "--acts")
            o.acts = value;
        else if (flag == "--cap")
            o.cap = std::strtol(value, nullptr, 10);
        else if (flag == "--batch")
            o.batch = std::strtol(value, nullptr, 10);
        else if (flag == "--slow")
            o.slowMs = std::strtod(value, nullptr);
        else if (flag == "--memory")
            o.memoryMb = std::strtod(value, nullptr);
        else if (flag == "--hang")
            o.hangSeconds = std::strtol(value, nullptr, 10);
        else if (flag == "--trace")
            o.traceFrom = std::strtol(value, nullptr, 10);
        else if (flag == "--skip")
            o.skip.push_back(value);
        else if (flag == "--script")
            o.script = value;
        else
            return false;
    }
    if (o.sweep) {
        // Its findings are crashes and hangs: its calls run whole collections.
        if (!o.callsGiven) o.calls = 0;
        o.slowMs = o.memoryMb = 1e15;
    }
    return o.calls >= 0 && o.batch > 0 && o.hangSeconds > 0 && o.from >= 1 && o.every >= 1 && o.cap >= 0 &&
           o.slice >= 0 && o.parts >= 1 && o.part >= 1 && o.part <= o.parts && !(o.sweep && o.reentrant);
}

// The driver itself failed: its error is in the log.
int failed(const char* what) {
    std::fprintf(stderr, "morrowgate-fuzz: fuzz.lua %s\n", what);
    for (const auto& line : mg::logsink::lines()) std::fprintf(stderr, "%s\n", line.c_str());
    return 2;
}

int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }

// From now on this process may change files only beneath folder (and write to
// /dev/null). False when the kernel has no Landlock.
bool confineWritesTo(const std::string& folder) {
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1) return false;
    __u64 changes = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR | LANDLOCK_ACCESS_FS_REMOVE_FILE |
                    LANDLOCK_ACCESS_FS_MAKE_CHAR | LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                    LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_BLOCK |
                    LANDLOCK_ACCESS_FS_MAKE_SYM;
    __u64 fileChanges = LANDLOCK_ACCESS_FS_WRITE_FILE;
    if (abi >= 2) changes |= LANDLOCK_ACCESS_FS_REFER;
    if (abi >= 3) {
        changes |= LANDLOCK_ACCESS_FS_TRUNCATE;
        fileChanges |= LANDLOCK_ACCESS_FS_TRUNCATE;
    }
    landlock_ruleset_attr ruleset{};
    ruleset.handled_access_fs = changes;
    const int rules = static_cast<int>(syscall(SYS_landlock_create_ruleset, &ruleset, sizeof ruleset, 0));
    if (rules < 0) return false;
    bool ok = true;
    const std::pair<const char*, __u64> allowed[] = {{folder.c_str(), changes}, {"/dev/null", fileChanges}};
    for (const auto& entry : allowed) {
        landlock_path_beneath_attr beneath{};
        beneath.allowed_access = entry.second;
        beneath.parent_fd = open(entry.first, O_PATH | O_CLOEXEC);
        ok = ok && beneath.parent_fd >= 0 &&
             syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0) == 0;
        if (beneath.parent_fd >= 0) close(beneath.parent_fd);
    }
    ok = ok && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && syscall(SYS_landlock_restrict_self, rules, 0) == 0;
    close(rules);
    return ok;
}

// The renderer's first draws of points, lines and triangles on the current
// context, in the state a frame leaves: slow only the first time.
void drawOnce() {
    namespace draw = mg::DrawPrimitives;
    draw::drawPoint(mg::Vec2(1, 1));
    draw::drawLine(mg::Vec2(0, 0), mg::Vec2(2, 2));
    draw::drawSolidRect(mg::Vec2(0, 0), mg::Vec2(2, 2), mg::Color4F(0, 0, 0, 0));
    glFinish();
}

mg::GLView* makeView() { return mg::GLViewImpl::createWithRect("fuzz", mg::Rect(0, 0, 960, 640)); }

// A scene keeps the frames running: one runs whenever the scripts left none.
// A view with a GL context keeps the gl table in reach: a new one is set,
// its first draws made, whenever the scripts ended the view or set one
// without a context.
void keepFramesRunning(mg::Director* director) {
    director->startAnimation();
    director->resume();
    if (!director->getRunningScene()) director->replaceScene(mg::Scene::create());
    if (!director->makeGLContextCurrent()) {
        director->setOpenGLView(makeView());
        if (director->makeGLContextCurrent()) drawOnce();
    }
}

// What is slow only the first time a process does it, done before the clock
// runs: the off-screen GL context and a frame drawn in it, the colour program
// of immediate drawing and the renderer's first draws, and the audio device.
// A loaded machine takes seconds for these under the sanitizer; the calls
// that reach them later are timed as they stand.
void warmUp(mg::Director* director) {
    keepFramesRunning(director);
    director->mainLoop();
    if (director->makeGLContextCurrent()) drawOnce();
    mg::AudioDevice::open();
}

// The run itself, in the child process.
int fuzz(const Options& options, const std::string& folder) {
    g_hangSeconds = options.hangSeconds;
    // No windows, no sound, and files only in the run's own folder.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (chdir(folder.c_str()) != 0) {
        std::perror("morrowgate-fuzz: temporary folder");
        return 2;
    }
    if (!confineWritesTo(folder)) {
        std::fprintf(stderr, "morrowgate-fuzz: cannot confine file changes to %s (no Landlock here)\n",
                     folder.c_str());
        return 2;
    }
    mg::logsink::setEcho(false);
    mg::logsink::setCapture(true);
    auto* files = mg::FileUtils::getInstance();
    files->setDefaultResourceRootPath(folder);
    files->setWritablePath(folder + "/");
    // A picture for the sweep's objects made from files (textures, tile sets).
    {
        std::vector<unsigned char> pixels(32 * 16 * 4, 0x80);
        auto* image = new mg::Image();
        if (!image->initWithRawData(pixels.data(), pixels.size(), 32, 16, 8) || !image->saveToFile(folder + "/sweep.png", false))
            std::fprintf(stderr, "morrowgate-fuzz: cannot write sweep.png\n");
        image->release();
    }

    auto* director = mg::Director::getInstance();
    director->setAnimationInterval(1.0 / 60);
    director->setOpenGLView(makeView());
    mg::LuaEngine* engine = startScriptEngine();
    lua_State* L = engine->getStack()->getState();
    warmUp(director);
    installHandlers();
    const auto listing = mgtest::ApiListing::of(L);
    if (options.sweep) {
        g_sweep.L = L;
        g_sweep.alloc = lua_getallocf(L, &g_sweep.data);
        lua_setallocf(L, sweepAlloc, nullptr);
    }

    const luaL_Reg functions[] = {{"enter", fuzzEnter},
                                  {"leave", fuzzLeave},
                                  {"clock", fuzzClock},
                                  {"log", fuzzLog},
                                  {"clearLog", fuzzClearLog},
                                  {"inner", fuzzInner},
                                  {"sceneCount", fuzzSceneCount},
                                  {"touch", fuzzTouch},
                                  {"type", fuzzType},
                                  {"sweepCall", fuzzSweepCall},
                                  {"drainPool", fuzzDrainPool},
                                  {"unheldName", fuzzUnheldName},
                                  {"unheldText", fuzzUnheldText},
                                  {"unheldResponse", fuzzUnheldResponse},
                                  {"unheldUniform", fuzzUnheldUniform},
                                  {"unheldTouches", fuzzUnheldTouches},
                                  {"unheldJoints", fuzzUnheldJoints},
                                  {"unheldChars", fuzzUnheldChars},
                                  {"httpUrl", fuzzHttpUrl},
                                  {"sleep", fuzzSleep},
                                  {"step", fuzzStep},
                                  {"enterNode", fuzzEnterNode},
                                  {"stage", fuzzStage},
                                  {"driven", fuzzDriven},
                                  {"fail", fuzzFail},
                                  {"exitNode", fuzzExitNode},
                                  {nullptr, nullptr}};
    luaL_register(L, "fuzz", functions);
    lua_pop(L, 1);
    registerDrivers(L);
    if (luaL_loadfile(L, options.script.c_str()) != 0) {
        std::fprintf(stderr, "morrowgate-fuzz: %s\n", lua_tostring(L, -1));
        return 2;
    }
    lua_newtable(L);
    const auto setNumber = [L](const char* name, double value) {
        lua_pushnumber(L, static_cast<lua_Number>(value));
        lua_setfield(L, -2, name);
    };
    const auto setBoolean = [L](const char* name, bool value) {
        lua_pushboolean(L, value);
        lua_setfield(L, -2, name);
    };
    setNumber("seed", options.seed);
    setNumber("calls", options.calls);
    setNumber("batch", options.batch);
    setNumber("slow", options.slowMs / 1000);
    setNumber("memory", options.memoryMb);
    setNumber("traceFrom", options.traceFrom);
    setBoolean("reentrant", options.reentrant);
    setBoolean("sweep", options.sweep);
    setBoolean("drivers", options.drivers);
    setNumber("from", options.from);
    setNumber("count", options.count);
    setNumber("every", options.every);
    setNumber("slice", options.slice);
    setNumber("part", options.part);
    setNumber("parts", options.parts);
    lua_pushstring(L, options.acts.c_str());
    lua_setfield(L, -2, "acts");
    setNumber("cap", options.cap);
    lua_createtable(L, static_cast<int>(options.only.size()), 0);
    for (size_t i = 0; i < options.only.size(); ++i) {
        lua_pushstring(L, options.only[i].c_str());
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    lua_setfield(L, -2, "only");
    lua_pushstring(L, folder.c_str());
    lua_setfield(L, -2, "folder");
    lua_pushstring(L, MG_FUZZ_GL_HEADER);
    lua_setfield(L, -2, "glHeader");
    lua_pushstring(L, MG_FUZZ_SIGNATURES);
    lua_setfield(L, -2, "signatures");
    lua_createtable(L, static_cast<int>(options.skip.size()), 0);
    for (size_t i = 0; i < options.skip.size(); ++i) {
        lua_pushstring(L, options.skip[i].c_str());
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    lua_setfield(L, -2, "skip");
    // The listing's functions, "mg.Node.addChild" and the like.
    lua_newtable(L);
    int count = 0;
    for (const auto& file : listing) {
        const std::string& text = file.second;
        for (size_t at = 0; at < text.size();) {
            size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            if (text.compare(at, 9, "function ") == 0) {
                lua_pushlstring(L, text.data() + at + 9, end - at - 9);
                lua_rawseti(L, -2, ++count);
            }
            at = end + 1;
        }
    }
    // The fuzzer's own functions that --only names (the sweep's fixtures).
    for (const auto& label : options.only) {
        if (label.compare(0, 5, "fuzz.") != 0) continue;
        lua_pushstring(L, label.c_str());
        lua_rawseti(L, -2, ++count);
    }
    lua_setfield(L, -2, "functions");
    // fuzz.lua sets fuzz.batch: each call runs a batch of calls and answers 1
    // while calls are left, 2 after the last. Both run as scripts run (no
    // callback, so the frames they ask for run), through the script engine's stack.
    if (engine->getStack()->runFunction(1) != 1) return failed("did not start");

    const double slow = options.slowMs / 1000;
    long slowFrames = 0;
    for (;;) {
        lua_getglobal(L, "fuzz");
        lua_getfield(L, -1, "batch");
        lua_remove(L, -2);
        const int answer = engine->getStack()->runFunction(0);
        if (answer != 1 && answer != 2) return failed("stopped");
        const bool more = answer == 1;
        // A frame of the host's loop, outside any script call.
        keepFramesRunning(director);
        g_now.inFrame = true;
        ++g_now.frame;
        g_now.inner[0] = '\0';
        const double start = g_now.since = monotonicSeconds();
        director->mainLoop();
        const double took = monotonicSeconds() - start;
        g_now.since = 0;
        g_now.inFrame = false;
        mg::logsink::clear();
        if (took > slow) {
            ++slowFrames;
            std::printf("fuzz: FINDING slow frame %ld after call %ld (%s %s.%s): %.0f ms\n", g_now.frame, g_now.call,
                        const_cast<const char*>(g_now.form), const_cast<const char*>(g_now.owner),
                        const_cast<const char*>(g_now.name), took * 1000);
        }
        if (!more) break;
    }

    lua_getglobal(L, "fuzz");
    lua_getfield(L, -1, "findings");
    const long findings = static_cast<long>(lua_tointeger(L, -1)) + slowFrames;
    lua_pop(L, 2);
    itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    // Objects handed to Lua's collector go now: a fault there is a finding too.
    g_now.closing = true;
    mg::PoolManager::getInstance()->getCurrentPool()->clear();
    // Lua's own allocator again: the state's close frees its arena by it.
    if (g_sweep.alloc) lua_setallocf(L, g_sweep.alloc, g_sweep.data);
    mg::ScriptEngineManager::destroyInstance();
    std::printf("fuzz: %ld findings\n", findings);
    std::fflush(stdout);
    return findings == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list-drivers") == 0) {
        for (const Driver& driver : kDrivers)
            if (!driver.fixture) std::printf("fuzz.drive.%s\n", driver.name);
        return 0;
    }
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: morrowgate-fuzz [--seed N] [--calls N] [--batch N] [--slow MS] [--memory MB] [--hang S] "
                     "[--trace FROM] [--skip OWNER.NAME]... [--script FILE] [--reentrant]\n"
                     "       morrowgate-fuzz --sweep [--from N] [--count N] [--every N] [--slice N] [--part I/M] "
                     "[--drivers] [--only OWNER.NAME]... [--acts release,empty,replace,error] [--cap N] [--seed N] "
                     "[--calls N] [--skip OWNER.NAME]...\n"
                     "       morrowgate-fuzz --list-drivers\n");
        return 2;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/mgfuzz.XXXXXX";
    if (!mkdtemp(&folder[0])) {
        std::perror("morrowgate-fuzz: temporary folder");
        return 2;
    }
    void* shared = mmap(nullptr, sizeof(Activity), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("morrowgate-fuzz: shared memory");
        return 2;
    }
    g_shared = new (shared) Activity{};
    std::fflush(stdout);
    const pid_t child = mgtest::forkTiedChild();
    if (child == 0) {
        const int code = fuzz(options, folder);
        g_now.reported = true;
        std::_Exit(code);
    }
    int status = 0;
    const bool waited = child > 0 && waitpid(child, &status, 0) == child;
    nftw(folder.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    if (!waited) return 2;
    if (!g_now.reported) {
        // The child ended without a word of its own (a sanitizer's report, say).
        std::fflush(stdout);
        onDeath();
    }
    if (WIFSIGNALED(status)) {
        std::printf("fuzz: killed by signal %d\n", WTERMSIG(status));
        return 128 + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}
