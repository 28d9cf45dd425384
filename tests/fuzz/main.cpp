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
//   morrowgate-fuzz --sweep [--from N] [--count N] [--every N] [--only OWNER.NAME]...
//                   [--acts release,empty,replace,error] [--cap N] [--calls N]
// sweeps the functions instead, after the first calls (every constructor,
// every function once in each form, then --calls random ones) taught it
// their arguments: each function in turn (numbers N to N+count-1 of the
// whole list, every Nth of them with --every, or those named) is called with
// arguments it accepts, again and again, with a finalizer armed at
// allocation 0, 1, 2... of the call on Lua's heap (Lua's allocator is
// wrapped here and counts; at the Nth allocation
// the collector's threshold drops, so the next point where the collector
// may run runs a whole cycle and the finalizer) until a call ends before its
// finalizer ran. The finalizer does one act per call: releases the call's
// objects, empties their lists, replaces their texts, tables and parts and
// the search paths, or raises an error (see fuzz.lua). A crash names the
// function, the allocation and the act; tests/fuzz/sweep.sh runs the whole
// sweep in slices side by side and gathers what it finds.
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
#include "engine/base/WeakPtr.h"
#include "engine/base/ScriptSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/IMEDispatcher.h"
#include "engine/view/GLViewImpl.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptLaunch.h"
#include "scripting/support/BindingSupport.h"
#include "tests/runner/ApiListing.h"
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
    long from = 1;
    long count = -1;
    long every = 1;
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

// fuzz.touch(phase, id, x, y): a touch at a point of the scene (GL
// coordinates) handed to the view as the platform does; phase 0 began, 1
// moved, 2 ended, 3 cancelled.
int fuzzTouch(lua_State* L) {
    auto* director = mg::Director::getInstance();
    mg::GLView* view = director->getOpenGLView();
    if (!view) return 0;
    const auto phase = luaL_checkinteger(L, 1);
    const intptr_t id = static_cast<intptr_t>(luaL_checkinteger(L, 2));
    const mg::Vec2 design = director->convertToUI(
        mg::Vec2(static_cast<float>(luaL_checknumber(L, 3)), static_cast<float>(luaL_checknumber(L, 4))));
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
           !(o.sweep && o.reentrant);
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
                                  {nullptr, nullptr}};
    luaL_register(L, "fuzz", functions);
    lua_pop(L, 1);
    if (luaL_loadfile(L, options.script.c_str()) != 0) {
        std::fprintf(stderr, "morrowgate-fuzz: %s\n", lua_tostring(L, -1));
        return 2;
    }
    lua_newtable(L);
    lua_pushnumber(L, static_cast<lua_Number>(options.seed));
    lua_setfield(L, -2, "seed");
    lua_pushnumber(L, static_cast<lua_Number>(options.calls));
    lua_setfield(L, -2, "calls");
    lua_pushnumber(L, static_cast<lua_Number>(options.batch));
    lua_setfield(L, -2, "batch");
    lua_pushnumber(L, options.slowMs / 1000);
    lua_setfield(L, -2, "slow");
    lua_pushnumber(L, options.memoryMb);
    lua_setfield(L, -2, "memory");
    lua_pushnumber(L, static_cast<lua_Number>(options.traceFrom));
    lua_setfield(L, -2, "traceFrom");
    lua_pushboolean(L, options.reentrant);
    lua_setfield(L, -2, "reentrant");
    lua_pushboolean(L, options.sweep);
    lua_setfield(L, -2, "sweep");
    lua_pushnumber(L, static_cast<lua_Number>(options.from));
    lua_setfield(L, -2, "from");
    lua_pushnumber(L, static_cast<lua_Number>(options.count));
    lua_setfield(L, -2, "count");
    lua_pushnumber(L, static_cast<lua_Number>(options.every));
    lua_setfield(L, -2, "every");
    lua_pushstring(L, options.acts.c_str());
    lua_setfield(L, -2, "acts");
    lua_pushnumber(L, static_cast<lua_Number>(options.cap));
    lua_setfield(L, -2, "cap");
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
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: morrowgate-fuzz [--seed N] [--calls N] [--batch N] [--slow MS] [--memory MB] [--hang S] "
                     "[--trace FROM] [--skip OWNER.NAME]... [--script FILE] [--reentrant]\n"
                     "       morrowgate-fuzz --sweep [--from N] [--count N] [--every N] [--only OWNER.NAME]... "
                     "[--acts release,empty,replace,error] [--cap N] [--seed N] [--calls N] [--skip OWNER.NAME]...\n");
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
