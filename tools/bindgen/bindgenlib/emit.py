"""C++ output: one header, the binding units and the module registration of
one group."""

from . import vocab

OUT_DIR_INCLUDE = "scripting/auto"
SUPPORT = "scripting/support/BindingSupport.h"
TEXTS = "scripting/support/FunctionText.h"


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def header_name(module):
    return "lua_%s_auto.h" % module.group


def texts_header_name(module):
    return "lua_%s_auto_texts.h" % module.group


def manual_unit_name(module):
    return "lua_%s_auto_manual.cpp" % module.group


def unit_names(module):
    names = ["lua_%s_auto_%d.cpp" % (module.group, i + 1) for i in range(module.parts)]
    if module.register:
        names.append("lua_%s_auto_module.cpp" % module.group)
    names.append(manual_unit_name(module))
    return names


def outputs(module):
    return [header_name(module), texts_header_name(module)] + unit_names(module)


def split_parts(classes, parts):
    """Consecutive runs of about the same number of functions. An item is
    (class, function) or (class, None) for the class registration, which
    closes its class."""
    items = [(c, fn) for c in classes for fn in c.functions + [None]]
    out = [[] for _ in range(parts)]
    for i, item in enumerate(items):
        out[min(parts - 1, i * parts // len(items))].append(item)
    return out


class Emitter:
    def __init__(self, api, module):
        self.api = api
        self.module = module

    # ------------------------------------------------------------ values

    def local_decl(self, token, var):
        if token in vocab.SCALARS:
            ctype, init, _ = vocab.SCALARS[token]
            return "%s %s%s;" % (ctype, var, " = " + init if init else "")
        if token in vocab.VALUES:
            return "%s %s;" % (vocab.VALUES[token][0], var)
        if vocab.is_object_array(token):
            return "mg::Vector<%s*> %s;" % (self.api.cpp_of(vocab.object_type(token)), var)
        return "%s* %s = nullptr;" % (self.api.cpp_of(token), var)

    def read_param(self, param, index, var):
        expr = self.read_expr(param.token, index, var)
        return "(%s && %s != nullptr)" % (expr, var) if param.required else expr

    def read_expr(self, token, index, var):
        if token in vocab.SCALARS:
            return "%s(L, %d, &%s, label)" % (vocab.SCALARS[token][2], index, var)
        if token in vocab.VALUES:
            return "%s(L, %d, &%s, label)" % (vocab.VALUES[token][1], index, var)
        if vocab.is_object_array(token):
            return "vectorFromLua(L, %d, &%s, label)" % (index, var)
        return "luaval_to_object<%s>(L, %d, %s, &%s)" % (self.api.cpp_of(token), index, c_string(token), var)

    @staticmethod
    def pass_expr(param, var):
        if param.token == "nocallback":
            return "{}"
        if param.cast:
            if param.token == "string" and "char" in param.cast:
                return var + ".c_str()"
            return "static_cast<%s>(%s)" % (param.cast, var)
        return var

    def push_result(self, result, call):
        """Statements that call the engine and return its result. A text or
        a value is taken into a local before its push: the push's
        allocations can run a finalizer that frees what the engine answered
        by reference (a by-value answer is that local itself). Objects and
        lists of objects are held by their pushes."""
        if result == "self":
            return [call + ";", "lua_settop(L, 1);", "return 1;"]
        if result == "nothing":
            return [call + ";", "return 0;"]
        if result == "string":
            return ["const auto result = %s;" % call, "mgbind::pushString(L, result);", "return 1;"]
        if result in vocab.VALUES:
            return ["const auto result = %s;" % call, "%s(L, result);" % vocab.VALUES[result][2], "return 1;"]
        if result == "bool":
            push = "lua_pushboolean(L, %s);" % call
        elif result in vocab.NUMBER_RESULTS:
            push = "lua_pushnumber(L, mgbind::toNumber(%s));" % call
        elif vocab.is_object_array(result):
            push = "vectorToLua(L, %s);" % call
        elif vocab.is_object_map(result):
            push = "stringKeyMapToLua(L, %s);" % call
        else:
            push = "mgbind::pushObject<%s>(L, %s, %s);" % (self.api.cpp_of(result), c_string(result), call)
        return [push, "return 1;"]

    # ------------------------------------------------------------ functions

    def call_expr(self, cls, fn, sig, args):
        if fn.kind == "new":
            return "new %s(%s)" % (cls.cpp, args)
        callee = sig.callee or fn.engine_name
        if fn.kind == "static":
            return "%s(%s)" % (callee if "::" in callee else cls.cpp + "::" + callee, args)
        return "cobj->%s(%s)" % (callee, args)

    def construct(self, cls, call):
        if cls.plain:
            gc = ", true" if cls.collector else ", false"
            return ["mgbind::pushPlainNew(L, %s, %s%s);" % (call, c_string(cls.lua_type), gc), "return 1;"]
        return ["mgbind::pushNew(L, %s, %s);" % (call, c_string(cls.lua_type)), "return 1;"]

    @staticmethod
    def runs_lua(params):
        """Whether reading these arguments can run Lua: a table's metamethods,
        or a finalizer at an allocation (a string made of a number, a type
        name pushed by an object check or by a failed check's report). Only
        numbers and booleans read without either."""
        for p in params:
            if p.token in vocab.CALLBACKS:
                break
            if p.token not in vocab.PURE_SCALARS:
                return True
        return False

    def retake(self, cls, fn, sig, n, earlier):
        """The statements that take the object pointers again once the
        arguments are read, when that reading (or the failed reading of an
        earlier shape of the same count) can have run Lua that let an object
        go; and the required object arguments that must still exist."""
        params = sig.params[:n]
        if not self.runs_lua(params) and not earlier:
            return [], []
        lines = []
        if fn.kind == "instance":
            lines.append("cobj = static_cast<%s*>(mgbind::selfAgain(L, fn));" % cls.cpp)
        required = []
        for i, p in enumerate(params):
            if p.token in vocab.CALLBACKS:
                break
            if p.token in vocab.SCALARS or p.token in vocab.VALUES or vocab.is_object_array(p.token):
                continue
            var = "a%d" % (i + 1)
            lines.append("%s = static_cast<%s*>(mgbind::objectAgain(L, %d));" % (var, self.api.cpp_of(p.token), i + 2))
            if p.required:
                required.append(var)
        return lines, required

    def shape_body(self, cls, fn, sig, n, single, earlier=False):
        """The block tried when argc == n; earlier tells that a shape of the
        same count was tried before it."""
        fail_single = "return 0;" if (cls.old_flavour and "strict" not in fn.attrs) else \
            "return mgbind::invalidArguments(L, fn);"
        params = sig.params[:n]
        locals_ = []
        reads = []
        has_callback = False
        for i, p in enumerate(params):
            var = "a%d" % (i + 1)
            if p.token == "callback":
                has_callback = True
                reads.append(None)
                continue
            if p.token == "nocallback":
                continue
            locals_.append(self.local_decl(p.token, var))
            reads.append(self.read_param(p, i + 2, var))
        args = ", ".join([self.pass_expr(p, "a%d" % (i + 1)) for i, p in enumerate(params)] +
                         [p.default for p in sig.params[n:]])
        call = self.call_expr(cls, fn, sig, args)
        if fn.kind == "new":
            done = self.construct(cls, call)
        else:
            done = self.push_result(fn.result, call)
        again, required = ([], []) if has_callback else self.retake(cls, fn, sig, n, earlier)
        body = list(locals_)
        if single:
            if has_callback:
                for r in reads:
                    body.append("// a native callback: no Lua value converts to it" if r is None
                                else "(void)%s;" % r)
                return body + [fail_single]
            if reads:
                body.append("bool ok = true;")
                body += ["ok &= %s;" % r for r in reads]
                body.append("if (!ok) %s" % fail_single)
            body += again
            if required:
                body.append("if (%s) %s" % (" || ".join("!" + v for v in required), fail_single))
            return body + done
        # several signatures: the first failing reader abandons the shape
        chain = []
        for r in reads:
            if r is None:
                break
            chain.append(r)
        if has_callback:
            body = list(locals_[:len(chain)])  # only what is read before the callback
            if chain:
                body.append("(void)(%s);  // then a native callback, which never converts" % " && ".join(chain))
            return body
        if not chain:
            return body + again + done
        body.append("if (%s) {" % "\n    && ".join(chain))
        body += ["    " + s for s in again]
        if required:
            # an object gone meanwhile fails the shape, as it would have failed its check
            body.append("    if (%s) {" % " && ".join(required))
            body += ["        " + s for s in done]
            body.append("    }")
        else:
            body += ["    " + s for s in done]
        body.append("}")
        return body

    def function(self, cls, fn):
        name = cls.binding_name(fn)
        label = cls.label(fn)
        shapes = []
        counts = set()
        for sig, n in fn.shapes():
            body = self.shape_body(cls, fn, sig, n, not fn.overloaded, n in counts)
            counts.add(n)
            shapes.append("if (argc == %d) {" % n)
            shapes += ["    " + line for line in "\n".join(body).split("\n")]
            shapes.append("}")
        text = "\n".join(shapes)
        uses_label = "label)" in text
        lines = []
        if fn.kind == "instance":
            check = "mgbind::self(L, %s, fn)" % c_string(cls.lua_type)
            if "cobj->" in text:
                check = "auto* cobj = static_cast<%s*>(%s)" % (cls.cpp, check)
            lines.append(check + ";")
        elif fn.kind == "static":
            lines.append("mgbind::checkClass(L, %s, fn);" % c_string(cls.lua_type))
        lines.append("const int argc = lua_gettop(L) - 1;")
        lines += shapes
        if fn.kind == "static":
            fmt = "mgbind::kStaticOverloaded" if fn.overloaded else "mgbind::kStaticSingle"
        else:
            fmt = "mgbind::kInstance"
        lines.append("return mgbind::wrongCount(L, %s, %s, argc, %d);" % (
            fmt, "label" if uses_label else c_string(label), fn.expected))
        head = []
        if fn.kind != "new" or ", fn)" in text:
            head.append("const char* const fn = %s;" % c_string(name))
        if uses_label:
            head.append("const char* const label = %s;" % c_string(label))
        out = ["int %s(lua_State* L)" % name, "{"]
        out += ["    " + s for s in head + lines]
        out.append("}")
        return "\n".join(out)

    def collector(self, cls):
        return "\n".join([
            "int %s%s_collect(lua_State* L)" % (self.module.prefix, cls.name),
            "{",
            "    delete static_cast<%s*>(mgbind::takeOwned(L, %s));" % (cls.cpp, c_string(cls.lua_type)),
            "    return 0;",
            "}",
        ])

    def registration(self, cls):
        m = self.module
        fname = "%s%s_register" % (m.prefix, cls.name)
        out = ["int %s(lua_State* L)" % fname, "{"]
        if cls.functions:
            out.append("    static const mgbind::Entry functions[] = {")
            for fn in cls.functions:
                out.append("        {%s, %s}," % (c_string(fn.lua_name), cls.binding_name(fn)))
            out.append("    };")
            fns, count = "functions", "sizeof functions / sizeof functions[0]"
        else:
            fns, count = "nullptr", "0"
        collect = "%s%s_collect" % (m.prefix, cls.name) if cls.collector else "nullptr"
        check = "luaInstanceCheck<%s>()" % cls.cpp
        out.append("    mgbind::registerClass(L, {%s, %s, %s, %s, %s, %s, %s, &typeid(%s), %s});" % (
            c_string(m.name) if m.open_module else "nullptr",
            c_string(cls.name), c_string(cls.lua_type), c_string(cls.base or ""),
            collect, fns, count, cls.cpp, check))
        out.append("    return 1;")
        out.append("}")
        return "\n".join(out)

    @staticmethod
    def static_check(cls):
        if cls.plain:
            return "static_assert(!std::is_base_of<mg::Ref, %s>::value, %s);" % (
                cls.cpp, c_string(cls.lua_type + " is declared plain but is reference counted"))
        return "static_assert(std::is_base_of<mg::Ref, %s>::value, %s);" % (
            cls.cpp, c_string(cls.lua_type + " is declared reference counted but is not"))

    # ------------------------------------------------------------ files

    def banner(self):
        return "// Generated by tools/bindgen from scripting/api/%s. Do not edit.\n" % self.module.group

    def header(self):
        m = self.module
        out = [self.banner(), "#pragma once", "", "struct lua_State;", ""]
        if m.register:
            out.append("int %s(lua_State* L);" % m.register)
        for c in m.ordered_classes():
            out.append("")
            out.append("int %s%s_register(lua_State* L);" % (m.prefix, c.name))
            if c.variables:
                out.append("void %s(lua_State* L);" % self.variables_function(c))
                for v in c.variables:
                    out += ["int %s(lua_State* L);" % native for native, _ in v.accessors()]
            if c.collector:
                out.append("int %s%s_collect(lua_State* L);" % (m.prefix, c.name))
            for fn in c.functions:
                out.append("int %s(lua_State* L);" % c.binding_name(fn))
        out += self.manual_declarations()
        return "\n".join(out) + "\n"

    # ------------------------------------------------------------ manual rows

    def manual_sets(self):
        """(comment, registration function, Lua type or None, table or None,
        rows) for every class and table whose rows this group registers."""
        m = self.module
        out = []
        for lua_type, (c, rows) in self.api.manual_classes(m.group).items():
            out.append((lua_type, m.manual_function(c), lua_type, None, rows))
        for t in m.tables:
            out.append((t.path, t.register, None, t, t.manual))
        return out

    def manual_declarations(self):
        m = self.module
        out = []
        sets = self.manual_sets()
        if m.manual_entry or sets:
            out += ["", "// Manual registration: the hand-written functions that the declarations list,",
                    "// defined in hand-written code (a missing one fails the link)."]
        if m.manual_entry:
            out.append("int %s(lua_State* L);" % m.manual_entry)
        natives = []
        for comment, fname, lua_type, table, rows in sets:
            out.append(("int %s(lua_State* L);" if table else "void %s(lua_State* L);") % fname)
            for r in rows:
                if r.native not in natives:
                    natives.append(r.native)
        out += ["int %s(lua_State* L);" % n for n in natives]
        return out

    def variables_function(self, cls):
        return "%s%s_variables" % (self.module.prefix, cls.name)

    def texts(self):
        """The messages' texts of the hand-written functions that the group
        registers, one constant per C function, named after it."""
        out = [self.banner(), "#pragma once", '#include "%s"' % TEXTS, "", "namespace mgtext {"]
        seen = set()
        for comment, fname, lua_type, table, rows in self.manual_sets():
            owner = table or self.api.find_class(lua_type)
            lines = []
            for r in rows:
                if r.native in seen:
                    continue
                seen.add(r.native)
                lines.append("inline constexpr mgbind::FunctionText %s{%s, %s, %s};" % (
                    r.native, c_string(lua_type) if lua_type else "nullptr", c_string(r.text_name or r.native),
                    c_string(owner.manual_label(r))))
            if lines:
                out += ["", "// " + comment] + lines
        for c in self.module.ordered_classes():
            if c.variables:
                out += ["", "// %s: variables" % c.lua_type]
                for v in c.variables:
                    for native, label in v.accessors():
                        out.append("inline constexpr mgbind::FunctionText %s{%s, %s, %s};" % (
                            native, c_string(c.lua_type), c_string(native),
                            c_string(label or c.lua_type + ":" + v.lua_name)))
        out += ["", "}  // namespace mgtext"]
        return "\n".join(out) + "\n"

    @staticmethod
    def entries(rows):
        if not rows:
            return [], "nullptr, 0"
        out = ["    static const mgbind::Entry functions[] = {"]
        out += ["        {%s, %s}," % (c_string(r.lua_name), r.native) for r in rows]
        out.append("    };")
        return out, "functions, sizeof functions / sizeof functions[0]"

    def manual_unit(self):
        m = self.module
        out = [self.banner(), '#include "%s/%s"' % (OUT_DIR_INCLUDE, header_name(m)), "",
               '#include "%s"' % SUPPORT]
        functions = {}
        for comment, fname, lua_type, table, rows in self.manual_sets():
            entries, args = self.entries(rows)
            out += ["", "// " + comment]
            if table:
                comps = table.components
                out += ["int %s(lua_State* L)" % fname, "{", "    if (!L) return 0;"]
                out += entries
                if comps:
                    out.append("    static const char* const path[] = {%s};" % ", ".join(c_string(c) for c in comps))
                out.append("    mgbind::registerTable(L, %s, %d, %s);" % ("path" if comps else "nullptr", len(comps),
                                                                          args))
                out += ["    return 0;", "}"]
            else:
                functions[lua_type] = fname
                out += ["void %s(lua_State* L)" % fname, "{"] + entries
                out += ["    mgbind::addToClass(L, %s, %s);" % (c_string(lua_type), args), "}"]
        for c in m.ordered_classes():
            if c.variables:
                out += ["", "// %s: variables, set into the class table on top of the stack" % c.lua_type,
                        "void %s(lua_State* L)" % self.variables_function(c), "{"]
                out += ["    tolua_variable(L, %s, %s, %s);" % (c_string(v.lua_name), v.getter, v.setter or "nullptr")
                        for v in c.variables]
                out.append("}")
        if m.manual_entry:
            out += ["", "int %s(lua_State* L)" % m.manual_entry, "{", "    if (!L) return 0;"]
            for lua_type, _ in m.manual_order:
                if lua_type in functions:
                    out.append("    %s(L);" % functions[lua_type])
                else:
                    out.append("    // %s: no hand-written functions declared" % lua_type)
            out += ["    return 0;", "}"]
        return "\n".join(out) + "\n"

    def unit(self, items):
        m = self.module
        includes = []
        for c, _ in items:
            for inc in c.includes:
                if inc not in includes:
                    includes.append(inc)
        out = [self.banner(),
               '#include "%s/%s"' % (OUT_DIR_INCLUDE, header_name(m)), "",
               "#include <string>", "#include <type_traits>", "#include <typeinfo>", "",
               '#include "%s"' % SUPPORT]
        out += ['#include "%s"' % inc for inc in includes]
        current = None
        for c, fn in items:
            if c is not current:
                current = c
                out += ["", "// %s" % c.lua_type]
            out.append("")
            if fn is not None:
                out.append(self.function(c, fn))
                continue
            if c.collector:
                out += [self.collector(c), ""]
            out += [self.static_check(c), "", self.registration(c)]
        return "\n".join(out) + "\n"

    def module_unit(self):
        m = self.module
        out = [self.banner(), '#include "%s/%s"' % (OUT_DIR_INCLUDE, header_name(m)), "",
               '#include "%s"' % SUPPORT, "",
               "int %s(lua_State* L)" % m.register, "{",
               "    tolua_open(L);",
               "    tolua_beginmodule(L, nullptr);  // the global table, whatever the caller left on the stack",
               "    tolua_module(L, %s, 0);" % c_string(m.name),
               "    tolua_beginmodule(L, %s);" % c_string(m.name)]
        for name in m.opaque:
            out.append("    tolua_usertype(L, %s);  // objects only: no class table" % c_string(m.qualify(name)))
        for c in m.ordered_classes():
            out.append("    %s%s_register(L);" % (m.prefix, c.name))
        out += ["    tolua_endmodule(L);", "    tolua_endmodule(L);", "    return 1;", "}"]
        return "\n".join(out) + "\n"

    def files(self):
        m = self.module
        result = {header_name(m): self.header(), texts_header_name(m): self.texts()}
        generated = [c for c in m.ordered_classes() if not c.hand]
        for i, items in enumerate(split_parts(generated, m.parts)):
            result["lua_%s_auto_%d.cpp" % (m.group, i + 1)] = self.unit(items)
        if m.register:
            result["lua_%s_auto_module.cpp" % m.group] = self.module_unit()
        result[manual_unit_name(m)] = self.manual_unit()
        return result


MODULES_HEADER = "lua_modules.h"
MODULES_UNIT = "lua_modules.cpp"


def modules_outputs():
    return [MODULES_HEADER, MODULES_UNIT]


def modules_files(api):
    """The table of the start-up's registrations, in order, with the phase
    and the groups of each, and the walk over one phase."""
    banner = "// Generated by tools/bindgen from scripting/api/modules.api. Do not edit.\n"
    functions = []
    for step in api.steps:
        if step.function not in functions:
            functions.append(step.function)
    header = [banner, "#pragma once", "", "#include <cstddef>", "", "struct lua_State;", "",
              "namespace mgbind {", "",
              "enum class ModulePhase {",
              "    State,  // on every new Lua state, by the script stack's set-up",
              "    Host,   // once the host has made the script engine",
              "};", "",
              "struct BindingModule {",
              "    ModulePhase phase;",
              "    const char* groups;  // the declaration groups it opens, separated by spaces",
              "    int (*open)(lua_State* L);",
              "};", "",
              "// The registrations of every binding module, in the order the start-up runs them.",
              "extern const BindingModule kBindingModules[];",
              "extern const size_t kBindingModuleCount;", "",
              "// Runs the registrations of one phase, in order; their answers are not used.",
              "void openBindingModules(lua_State* L, ModulePhase phase);", "",
              "}  // namespace mgbind", ""]
    header += ["int %s(lua_State* L);" % f for f in functions]
    unit = [banner, '#include "%s/%s"' % (OUT_DIR_INCLUDE, MODULES_HEADER), "", "namespace mgbind {", "",
            "const BindingModule kBindingModules[] = {"]
    for step in api.steps:
        unit.append("    {ModulePhase::%s, %s, %s}," % (step.phase.capitalize(), c_string(" ".join(step.groups)),
                                                      step.function))
    unit += ["};", "", "const size_t kBindingModuleCount = sizeof kBindingModules / sizeof kBindingModules[0];", "",
             "void openBindingModules(lua_State* L, ModulePhase phase) {",
             "    for (const BindingModule& module : kBindingModules)",
             "        if (module.phase == phase) module.open(L);",
             "}", "", "}  // namespace mgbind"]
    return {MODULES_HEADER: "\n".join(header) + "\n", MODULES_UNIT: "\n".join(unit) + "\n"}
