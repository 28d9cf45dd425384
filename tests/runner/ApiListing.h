#pragma once
#include <lua.hpp>

#include <map>
#include <string>

namespace mgtest {

// The Lua API registered in a state, as text files of one line per entry:
//   module mg                    a table of the API
//   class mg.Node : mg.Ref       a registered class and its Lua base
//   function mg.Node.addChild    a function of a module or class
// Every global that a plain LuaJIT state with its standard libraries does not
// hold alike is walked: a global table gets a file of its own named after it,
// the global functions share "_G.txt", a standard library table appears only
// with the fields the engine added or replaced. Classes are the tables
// registered as tolua classes; other tables inside the API are listed as
// modules when they hold a function or a class. A table reachable under
// several names is listed under each (one inside itself gives an "alias"
// line), so the listing does not depend on the order of the walk. Entries
// come in name order, each class's functions after it; metamethods ("__"
// names) and values other than functions and tables are left out.
class ApiListing {
public:
    // File name -> text.
    static std::map<std::string, std::string> of(lua_State* L);
    // Writes the listing of L into folder (made when missing), replacing the
    // ".txt" files there.
    static bool write(lua_State* L, const std::string& folder);
    // Adds mgtest.apiListing(): the listing of the test's state, as a table
    // of file name -> text.
    static void addToTestKit(lua_State* L);
};

}  // namespace mgtest
