#include "scripting/support/HandCall.h"

#include <cstdio>
#include <cstdlib>

namespace mgbind {

void HandCall::checkBalance(int n) const {
    const int top = lua_gettop(_L);
    if (n >= 0 && top >= n && top - n <= _base) return;
    std::fprintf(stderr, "%s: answers %d results over a stack of %d that held %d arguments\n", _text.name, n, top,
                 _base);
    std::abort();
}

}  // namespace mgbind
