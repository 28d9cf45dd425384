#pragma once
// The texts of a hand-written binding's reports, generated from its row in
// the declarations (scripting/auto/lua_<group>_auto_texts.h).

namespace mgbind {

struct FunctionText {
    const char* luaType;  // the class of argument 1; null for a function of a plain table
    const char* name;     // the binding's name in its "#ferror" and empty-object reports
    const char* label;    // its label in its wrong-count report and the readers' log lines
};

}  // namespace mgbind
