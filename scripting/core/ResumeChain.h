#pragma once
#include <lua.hpp>

#include <vector>

namespace mg {

// The Lua threads running now, from the one the host entered first to the
// one that runs: coroutine.resume and coroutine.wrap are replaced by
// functions that note the coroutine they resume for as long as it runs, and
// each protected call the host makes notes the main thread it runs on.
class ResumeChain {
public:
    // Replaces coroutine.resume and coroutine.wrap on L (the main thread)
    // with functions that keep this chain; the chain outlives the state.
    void install(lua_State* L);
    void clear() { _threads.clear(); }

    // The thread that runs Lua now; null when none was noted (the main one).
    lua_State* running() const { return _threads.empty() ? nullptr : _threads.back(); }
    // From the innermost running thread to the first one noted.
    const std::vector<lua_State*>& threads() const { return _threads; }
    // Whether f is one of the functions that resume a coroutine: the
    // library's resume and the two that replace it.
    bool isResumeFunction(lua_State* L, int index) const;

    // Notes a thread for as long as it lives.
    class Scope {
    public:
        Scope(ResumeChain& chain, lua_State* thread) : _chain(chain) { _chain._threads.push_back(thread); }
        ~Scope() { _chain._threads.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ResumeChain& _chain;
    };

private:
    static int resume(lua_State* L);
    static int wrap(lua_State* L);
    static int wrapped(lua_State* L);

    std::vector<lua_State*> _threads;
    const void* _libraryResume = nullptr;
    const void* _resume = nullptr;
};

}  // namespace mg
