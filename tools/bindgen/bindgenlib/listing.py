"""Declarations held against the committed listing of the registered Lua API
(scripting/api/listing/*.txt, written by the test runner): every function of a
declared class or table must be declared, as a generated or a manual row, and
every declared row must be registered."""

import os

from . import vocab


def read(folder):
    """{table path: set of function names} of the listing's "function" lines."""
    functions = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".txt"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            for line in f:
                words = line.split()
                if len(words) == 2 and words[0] == "function":
                    path, _, fn = words[1].rpartition(".")
                    if path.endswith("."):  # a name that starts with a dot (".call")
                        path, fn = path[:-1], "." + fn
                    if fn == ".collector":  # tolua's entry for a class's collector
                        continue
                    functions.setdefault(path or "_G", set()).add(fn)
    return functions


def declared(api):
    """{table path: (where, set of Lua names, whether other functions may be
    there)} of the declared classes and tables."""
    out = {}
    for m in api.modules.values():
        for c in m.classes.values():
            names = {f.lua_name for f in c.functions} | {r.lua_name for r in c.manual}
            out[c.lua_type] = (c.where, names, False)
            if c.variables:
                # tolua++ keeps a class's getters and setters in tables of their own.
                out[c.lua_type + "..get"] = (c.where, {v.lua_name for v in c.variables}, False)
                out[c.lua_type + "..set"] = (c.where, {v.lua_name for v in c.variables if v.setter}, False)
        for t in m.tables:
            # The global table holds functions of the script engine as well;
            # several groups may declare rows of one table.
            where, names, _ = out.get(t.path, (t.where, set(), False))
            out[t.path] = (where, names | {r.lua_name for r in t.manual}, t.path == "_G")
    return out


def differences(api, folder):
    """Lines that tell where the declarations and the listing differ."""
    listed = read(folder)
    out = []
    for path, (where, names, open_ended) in sorted(declared(api).items()):
        registered = listed.get(path, set())
        for name in sorted(names - registered):
            out.append("%s: %s.%s is declared but not registered" % (where, path, name))
        if not open_ended:
            for name in sorted(registered - names):
                out.append("%s: %s.%s is registered but no declaration lists it" % (where, path, name))
    return out


# The values whose results are tables of values of any length (lists, maps,
# a variant that may hold either); the other values are records.
VALUE_COLLECTIONS = ("ValueMap", "ValueVector", "ValueMapIntKey", "[string]", "Value")


def result_shape(result):
    """How a generated function pushes its result: "text", "values" (a list
    or map of values), "record" (a matrix, a vector, a colour...), "objects"
    (a list or map of objects), "object", "number", "bool", "self", "nothing",
    or "new" for a constructor."""
    if result is None:
        return "new"
    if result == "string":
        return "text"
    if result in vocab.VALUES:
        return "values" if result in VALUE_COLLECTIONS else "record"
    if vocab.is_object_array(result) or vocab.is_object_map(result):
        return "objects"
    if result in vocab.NUMBER_RESULTS:
        return "number"
    if result in ("bool", "self", "nothing"):
        return result
    return "object"


def signatures(api):
    """The argument shapes of the generated functions, a line each:
    "label<TAB>kind<TAB>shape;shape...<TAB>result shape", a shape being its
    argument tokens joined by commas (an object that must not be nil ends in
    "!"), every count a signature accepts a shape of its own; the result
    shape as result_shape names it."""
    lines = []
    for m in api.modules.values():
        for c in m.classes.values():
            for f in c.functions:
                shapes = [",".join(p.token + ("!" if p.required else "") for p in sig.params[:n])
                          for sig, n in f.shapes()]
                lines.append("%s.%s\t%s\t%s\t%s" % (c.lua_type, f.lua_name, f.kind, ";".join(shapes),
                                                   result_shape(f.result)))
    return "".join(line + "\n" for line in sorted(lines))
