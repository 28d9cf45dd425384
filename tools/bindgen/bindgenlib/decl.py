"""Declarations of generated bindings: the model and the parser of *.api files.

The format is described in tools/bindgen/README.md.
"""

import os
import re
from dataclasses import dataclass, field

from . import vocab
from .errors import DeclError


IDENT = r"[A-Za-z_][A-Za-z0-9_]*"
GLOBAL = "_G"                  # module name of classes set in the global table
ROW_RE = re.compile(r"(?:(?P<kind>static|new)\b\s*)?")
NAME_RE = re.compile(r"(?P<lua>" + IDENT + r")\s*(?:=\s*(?P<engine>" + IDENT + r"))?\s*")
CALLEE_RE = re.compile(r"(?P<callee>" + IDENT + r"(?:::" + IDENT + r")*)?\s*\(")


@dataclass
class Param:
    token: str                 # vocabulary token: "int", "Vec2", "mg.Node", "[mg.Node]", "callback"
    cast: str = None           # engine parameter type given as token(Type)
    name: str = None
    default: str = None        # C++ expression passed when the call leaves the argument out
    required: bool = False     # an object that must not be nil ("mg.X!")


@dataclass
class Signature:
    params: list
    callee: str = None         # engine method of this signature when it differs from the row's

    @property
    def required(self):
        return sum(1 for p in self.params if p.default is None)

    def counts(self):
        return range(self.required, len(self.params) + 1)


@dataclass
class Function:
    kind: str                  # "instance", "static" or "new"
    lua_name: str
    engine_name: str           # names the binding and is the default engine method
    signatures: list
    result: str = None         # result token; None for constructors
    attrs: dict = field(default_factory=dict)
    where: str = ""

    @property
    def overloaded(self):
        return len(self.signatures) > 1 or "overloaded" in self.attrs

    @property
    def expected(self):
        """The count that the wrong-count error names: the fewest arguments
        accepted by the last signature (for a single signature, its fewest)."""
        return self.signatures[-1].required

    def shapes(self):
        """(signature, argument count) pairs in trial order. A shape whose
        count and readers repeat an earlier one can never be reached and is
        left out."""
        seen = set()
        out = []
        for sig in self.signatures:
            for n in sig.counts():
                key = (n, tuple(p.token for p in sig.params[:n]))
                if key in seen:
                    continue
                seen.add(key)
                out.append((sig, n))
        return out


@dataclass
class Manual:
    """A hand-written function: the manual registration of its group sets it
    into the class (or table) under the Lua name."""
    lua_name: str
    native: str                # C function of hand-written code
    group: str                 # group whose manual registration sets it
    replaces: bool = False     # the name is set earlier (generated or manual)
    where: str = ""
    text_name: str = None      # the name in its reports when it is not the native function's
    label: str = None          # its label when it is not derived from the Lua name


@dataclass
class Variable:
    """A variable of a class: its getter and setter are hand-written
    functions; a read-only variable has no setter."""
    lua_name: str
    getter: str
    setter: str = None
    where: str = ""
    get_label: str = None      # the getter's label when it is not derived from the Lua name
    set_label: str = None      # the setter's label when it is not derived from the Lua name

    def accessors(self):
        """(C function, label override) of the getter and, if any, the setter."""
        out = [(self.getter, self.get_label)]
        if self.setter:
            out.append((self.setter, self.set_label))
        return out


@dataclass
class Class:
    name: str                  # bare class name, the key in the module table
    module: object
    base: str = None           # Lua type of the base, None for none
    cpp: str = None
    includes: list = field(default_factory=list)
    functions: list = field(default_factory=list)
    manual: list = field(default_factory=list)     # [Manual] in registration order
    variables: list = field(default_factory=list)  # [Variable] in registration order
    attrs: dict = field(default_factory=dict)
    where: str = ""

    @property
    def lua_type(self):
        return self.module.qualify(self.name)

    @property
    def plain(self):
        return "plain" in self.attrs

    @property
    def collector(self):
        return "collector" in self.attrs

    @property
    def hand(self):
        """Registered by hand-written code: only the manual rows are generated."""
        return "hand" in self.attrs

    @property
    def old_flavour(self):
        return self.attrs.get("flavour") == "old"

    def binding_name(self, fn):
        suffix = "constructor" if fn.kind == "new" else fn.engine_name
        return "%s%s_%s" % (self.module.prefix, self.name, suffix)

    def manual_label(self, row):
        """The label of a hand-written function: Lua type, colon, Lua name."""
        return row.label or self.lua_type + ":" + row.lua_name

    def label(self, fn):
        """The name that reports and readers use: Lua type, colon, name."""
        if "label" in fn.attrs:
            name = fn.attrs["label"]
        elif fn.kind == "new":
            name = "new" if self.old_flavour else self.name
        else:
            name = fn.engine_name
        return self.lua_type + ":" + name


@dataclass
class Table:
    """A plain table of hand-written functions: a path from the globals
    ("mg.utils", "gl"), or the globals themselves ("_G")."""
    path: str
    module: object             # declaring group
    register: str = None       # the function that makes it and sets its functions
    manual: list = field(default_factory=list)
    where: str = ""

    @property
    def components(self):
        return [] if self.path == "_G" else self.path.split(".")

    def manual_label(self, row):
        """The label of a hand-written function: the path the scripts reach it by."""
        return row.label or ".".join(self.components + [row.lua_name])


@dataclass
class Module:
    group: str                 # folder name; names the generated files
    name: str = None           # Lua module table
    namespace: str = None
    prefix: str = None
    register: str = None       # module registration function, None for none
    parts: int = 1
    open_module: bool = False  # class registrations open the module table themselves
    order: list = field(default_factory=list)      # [(class name, line)] the registration order, when given
    opaque: list = field(default_factory=list)     # class names of Lua types with no class table
    classes: dict = field(default_factory=dict)    # in file order
    tables: list = field(default_factory=list)
    manual_entry: str = None   # the manual registration of the group, None for none
    manual_class: str = None   # name of a class's manual registration, '*' for the bare name
    manual_order: list = field(default_factory=list)  # [(Lua type, line)] the entry's order
    where: str = ""

    def qualify(self, name):
        """Lua type of a class of this module; the classes of module "_G" are
        global and keep their bare names."""
        return name if self.name == GLOBAL else self.name + "." + name

    def ordered_classes(self):
        """The classes in registration order: the order list's, else each
        class after its base and otherwise in file order."""
        if self.order:
            return [self.classes[n] for n, _ in self.order]
        out, pending = [], []

        def add(c):
            if c in out:
                return
            if c in pending:
                raise DeclError("%s: '%s' is a base of its own base" % (c.where, c.name))
            pending.append(c)
            base = self.own_base(c)
            if base:
                add(base)
            out.append(c)
        for c in self.classes.values():
            add(c)
        return out

    def own_base(self, cls):
        """The base of a class when it is a class of this group."""
        if not cls.base:
            return None
        mod, _, name = cls.base.rpartition(".")
        return self.classes.get(name) if self.qualify(name) == cls.base else None

    def manual_function(self, cls):
        pattern = self.manual_class or self.prefix + "*_manual_register"
        return pattern.replace("*", cls.name)


@dataclass
class Step:
    """A registration that the start-up runs: its function and the groups it
    opens."""
    phase: str                 # "state" (every new Lua state) or "host" (after the host made the engine)
    groups: list
    function: str
    where: str = ""


class Api:
    """All modules of one or more api folders."""

    def __init__(self):
        self.modules = {}      # group -> Module
        self.steps = []        # [Step] of the start-up, in order (from modules.api at an api root)

    def module_by_lua_name(self, name):
        for m in self.modules.values():
            if m.name == name:
                return m
        return None

    def manual_classes(self, group):
        """{Lua type: (class, [Manual])} of the rows that the group registers,
        classes of every module included."""
        out = {}
        for m in self.modules.values():
            for c in m.classes.values():
                rows = [r for r in c.manual if r.group == group]
                if rows:
                    out[c.lua_type] = (c, rows)
        return out

    def find_class(self, lua_type):
        mod, _, name = lua_type.rpartition(".")
        for m in self.modules.values():
            if m.name == (mod or GLOBAL):
                c = m.classes.get(name)
                if c:
                    return c
        return None

    def cpp_of(self, lua_type, where=""):
        """C++ class of a Lua object type: the declared class's, else the
        module namespace and the bare name."""
        c = self.find_class(lua_type)
        if c:
            return c.cpp
        mod, _, name = lua_type.rpartition(".")
        m = self.module_by_lua_name(mod)
        if not m:
            raise DeclError("%s: no module declares the Lua type '%s'" % (where, lua_type))
        return "%s::%s" % (m.namespace, name)


# ---------------------------------------------------------------- lexing

def strip_comment(line):
    quote = None
    for i, ch in enumerate(line):
        if quote:
            if ch == quote:
                quote = None
        elif ch in "\"'":
            quote = ch
        elif ch == "#":
            return line[:i]
    return line


def split_top(text, sep):
    """Splits at separators outside brackets and quotes."""
    parts, depth, quote, cur = [], 0, None, []
    for ch in text:
        if quote:
            if ch == quote:
                quote = None
        elif ch in "\"'":
            quote = ch
        elif ch in "([{<":
            depth += 1
        elif ch in ")]}>":
            depth -= 1
        elif ch == sep and depth == 0:
            parts.append("".join(cur))
            cur = []
            continue
        cur.append(ch)
    parts.append("".join(cur))
    return parts


def closing_paren(text, start):
    """Index of the parenthesis that closes the one at text[start]."""
    depth, quote = 0, None
    for i in range(start, len(text)):
        ch = text[i]
        if quote:
            if ch == quote:
                quote = None
        elif ch in "\"'":
            quote = ch
        elif ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
            if depth == 0:
                return i
    return -1


def logical_lines(path, text):
    """Yields (line number, text) with comments removed; a line that starts
    with '|' or '->' continues the one before it."""
    out = []
    for no, raw in enumerate(text.splitlines(), 1):
        line = strip_comment(raw).rstrip()
        if not line.strip():
            continue
        s = line.strip()
        if out and (s.startswith("|") or s.startswith("->")):
            out[-1] = (out[-1][0], out[-1][1] + " " + s, out[-1][2])
        else:
            out.append((no, s, len(line) - len(line.lstrip())))
    return out


# ---------------------------------------------------------------- parsing

def parse_param(text, where):
    text = text.strip()
    default = None
    parts = split_top(text, "=")
    if len(parts) > 1:
        text, default = parts[0].strip(), "=".join(parts[1:]).strip()
        if not default:
            raise DeclError("%s: empty default in '%s'" % (where, text))
    required = False
    if text.startswith("["):
        end = text.find("]")
        if end < 0:
            raise DeclError("%s: unclosed '[' in '%s'" % (where, text))
        token, rest = text[:end + 1], text[end + 1:]
        cast = None
    else:
        m = re.match(r"([A-Za-z_][A-Za-z0-9_.]*)", text)
        if not m:
            raise DeclError("%s: parameter type expected in '%s'" % (where, text))
        token, rest, cast = m.group(1), text[m.end():], None
        required = rest.startswith("!")
        if required:
            rest = rest[1:]
            if not vocab.object_type(token) or vocab.is_object_array(token):
                raise DeclError("%s: only an object takes '!'" % where)
        if rest.startswith("("):
            end = closing_paren(rest, 0)
            if end < 0:
                raise DeclError("%s: unclosed '(' in '%s'" % (where, text))
            cast, rest = rest[1:end].strip(), rest[end + 1:]
    name = rest.strip() or None
    if name and not re.fullmatch(IDENT, name):
        raise DeclError("%s: bad parameter name '%s'" % (where, name))
    vocab.check_param(token, cast, where)
    if default is not None and token in ("callback", "nocallback"):
        raise DeclError("%s: a callback parameter takes no default" % where)
    return Param(token, cast, name, default, required)


def parse_signatures(text, where):
    sigs = []
    pos = 0
    while True:
        rest = text[pos:]
        m = CALLEE_RE.match(rest)
        if not m:
            raise DeclError("%s: argument list '(...)' expected at '%s'" % (where, rest.strip()))
        open_at = pos + m.end() - 1
        close = closing_paren(text, open_at)
        if close < 0:
            raise DeclError("%s: unclosed '('" % where)
        inner = text[open_at + 1:close].strip()
        params = [parse_param(p, where) for p in split_top(inner, ",")] if inner else []
        seen_default = False
        for p in params:
            if p.default is not None:
                seen_default = True
            elif seen_default:
                raise DeclError("%s: a parameter without default follows one with a default" % where)
        sigs.append(Signature(params, m.group("callee")))
        pos = close + 1
        while pos < len(text) and text[pos].isspace():
            pos += 1
        if pos < len(text) and text[pos] == "|":
            pos += 1
            while pos < len(text) and text[pos].isspace():
                pos += 1
            continue
        return sigs, text[pos:]


def parse_attrs(words, allowed, where):
    attrs = {}
    for w in words:
        key, eq, value = w.partition("=")
        if key not in allowed:
            raise DeclError("%s: unknown attribute '%s'" % (where, key))
        if bool(eq) != allowed[key]:
            raise DeclError("%s: attribute '%s' %s a value" % (where, key, "takes" if allowed[key] else "takes no"))
        attrs[key] = value if eq else True
    return attrs


FUNCTION_ATTRS = {"label": True, "overloaded": False, "strict": False}
CLASS_ATTRS = {"cpp": True, "plain": False, "collector": False, "flavour": True, "hand": False}
MANUAL_ATTRS = {"group": True, "replaces": False, "name": True, "label": True}
VARIABLE_ATTRS = {"get-label": True, "set-label": True}
VARIABLE_RE = re.compile(r"variable\s+(?P<lua>" + IDENT + r")\s*=\s*(?P<get>" + IDENT + r")\s+(?P<set>" + IDENT +
                         r"|-)(?P<attrs>(?:\s+\S+)*)")
MANUAL_RE = re.compile(r"manual\s+(?P<lua>\.?" + IDENT + r")\s*=\s*(?P<native>" + IDENT +
                       r")(?P<attrs>(?:\s+\S+)*)")


def is_manual_row(text):
    return re.match(r"manual\b", text) is not None


def parse_manual(text, group, where):
    m = MANUAL_RE.fullmatch(text)
    if not m:
        raise DeclError("%s: 'manual luaName = nativeFunction [attributes]' expected" % where)
    attrs = parse_attrs(m.group("attrs").split(), MANUAL_ATTRS, where)
    return Manual(m.group("lua"), m.group("native"), attrs.get("group", group), "replaces" in attrs, where,
                  attrs.get("name"), attrs.get("label"))


def parse_variable(text, where):
    m = VARIABLE_RE.fullmatch(text)
    if not m:
        raise DeclError("%s: 'variable luaName = getter setter' expected (setter '-' for a read-only variable)" % where)
    attrs = parse_attrs(m.group("attrs").split(), VARIABLE_ATTRS, where)
    setter = None if m.group("set") == "-" else m.group("set")
    if not setter and "set-label" in attrs:
        raise DeclError("%s: a read-only variable has no setter to label" % where)
    return Variable(m.group("lua"), m.group("get"), setter, where, attrs.get("get-label"), attrs.get("set-label"))


def parse_function(text, where):
    m = ROW_RE.match(text)
    kind = {"static": "static", "new": "new"}.get(m.group("kind"), "instance")
    rest = text[m.end():]
    if kind == "new":
        lua, engine = "new", None
    else:
        nm = NAME_RE.match(rest)
        if not nm:
            raise DeclError("%s: Lua name expected" % where)
        lua, engine = nm.group("lua"), nm.group("engine") or nm.group("lua")
        rest = rest[nm.end():]
        if rest.startswith("=") or (rest and rest[0] not in "(" and not re.match(IDENT + r"\s*\(", rest)):
            raise DeclError("%s: argument list expected after '%s'" % (where, lua))
    sigs, rest = parse_signatures(rest, where)
    rest = rest.strip()
    result = None
    if rest.startswith("->"):
        words = rest[2:].split()
        if not words:
            raise DeclError("%s: result expected after '->'" % where)
        result, attr_words = words[0], words[1:]
    else:
        attr_words = rest.split()
    if kind == "new":
        if result is not None:
            raise DeclError("%s: a constructor gives the new object; write no result" % where)
        if any(s.callee for s in sigs):
            raise DeclError("%s: a constructor names no engine method" % where)
    elif result is None:
        raise DeclError("%s: result '-> ...' expected" % where)
    else:
        vocab.check_result(result, where)
    attrs = parse_attrs(attr_words, FUNCTION_ATTRS, where)
    return Function(kind, lua, engine, sigs, result, attrs, where)


def list_items(lines):
    """(line number, item) of a list of names over lines, separated by commas."""
    for no, text, _ in lines:
        for item in text.split(","):
            item = item.strip()
            if item:
                yield no, item


def parse_order(lines, module, path):
    for no, item in list_items(lines):
        if not re.fullmatch(IDENT, item):
            raise DeclError("%s:%d: a class name expected, not '%s'" % (path, no, item))
        if any(n == item for n, _ in module.order):
            raise DeclError("%s:%d: '%s' is listed twice" % (path, no, item))
        module.order.append((item, no))


def parse_manual_order(lines, module, path):
    for no, item in list_items(lines):
        if not re.fullmatch(r"(?:[a-z][A-Za-z0-9_]*\.)?" + IDENT, item):
            raise DeclError("%s:%d: a class name expected, not '%s'" % (path, no, item))
        lua_type = item if "." in item else module.qualify(item)
        if any(t == lua_type for t, _ in module.manual_order):
            raise DeclError("%s:%d: '%s' is listed twice" % (path, no, item))
        module.manual_order.append((lua_type, no))


def parse_module_file(path, text, group):
    module = Module(group=group, where=path)
    lines = logical_lines(path, text)
    if not lines or not lines[0][1].startswith("module "):
        raise DeclError("%s: the file must start with 'module <name>'" % path)
    module.name = lines[0][1].split()[1]
    sections = {}
    for i, (_, line, indent) in enumerate(lines):
        if indent == 0 and line in ("order", "manual order"):
            if line in sections:
                raise DeclError("%s: a second '%s' list" % (path, line))
            sections[line] = i
    ends = sorted(sections.values()) + [len(lines)]
    for name, start in sections.items():
        body = lines[start + 1:ends[ends.index(start) + 1]]
        (parse_order if name == "order" else parse_manual_order)(body, module, path)
    i = 1
    while i < (min(sections.values()) if sections else len(lines)):
        no, line, _ = lines[i]
        words = line.split()
        key, args = words[0], words[1:]
        where = "%s:%d" % (path, no)
        if key in ("namespace", "prefix", "register", "parts", "manual", "manual-class") and len(args) != 1:
            raise DeclError("%s: '%s' takes one value" % (where, key))
        if key == "namespace":
            module.namespace = args[0]
        elif key == "prefix":
            module.prefix = args[0]
        elif key == "register":
            module.register = None if args[0] == "none" else args[0]
        elif key == "manual":
            module.manual_entry = None if args[0] == "none" else args[0]
        elif key == "manual-class":
            if args[0].count("*") != 1:
                raise DeclError("%s: the name of a class's manual registration has one '*'" % where)
            module.manual_class = args[0]
        elif key == "parts":
            module.parts = int(args[0])
            if module.parts < 1:
                raise DeclError("%s: parts must be at least 1" % where)
        elif key == "open-module" and not args:
            module.open_module = True
        elif key == "opaque" and args:
            for name in args:
                if not re.fullmatch(IDENT, name) or name in module.opaque:
                    raise DeclError("%s: bad or repeated opaque type '%s'" % (where, name))
            module.opaque += args
        else:
            raise DeclError("%s: unknown module line '%s'" % (where, line))
        i += 1
    for key in ("namespace", "prefix"):
        if getattr(module, key) is None:
            raise DeclError("%s: the module needs a '%s' line" % (path, key))
    if module.manual_order and not module.manual_entry:
        raise DeclError("%s: a 'manual order' needs a 'manual <entry>' line" % path)
    return module


def parse_class_file(path, text, module):
    """The classes and tables of one file."""
    classes = []
    cur = None
    for no, line, indent in logical_lines(path, text):
        where = "%s:%d" % (path, no)
        if indent == 0 and line.startswith("table "):
            m = re.fullmatch(r"table\s+(_G|" + IDENT + r"(?:\." + IDENT + r")*)", line)
            if not m:
                raise DeclError("%s: 'table path' expected ('mg.utils', 'gl' or '_G')" % where)
            cur = Table(m.group(1), module, where=where)
            classes.append(cur)
            continue
        if indent == 0:
            m = re.fullmatch(r"class\s+(" + IDENT + r")(?:\s*:\s*([A-Za-z_][A-Za-z0-9_.]*))?((?:\s+\S+)*)", line)
            if not m:
                raise DeclError("%s: 'class Name [: Base] [attributes]' expected" % where)
            base = m.group(2)
            if base and "." not in base:
                base = module.qualify(base)
            attrs = parse_attrs(m.group(3).split(), CLASS_ATTRS, where)
            if attrs.get("flavour", "old") != "old":
                raise DeclError("%s: the only flavour is 'old'" % where)
            cur = Class(m.group(1), module, base, attrs.get("cpp") or "%s::%s" % (module.namespace, m.group(1)),
                        attrs=attrs, where=where)
            classes.append(cur)
            continue
        if cur is None:
            raise DeclError("%s: a 'class' line must come first" % where)
        if is_manual_row(line):
            cur.manual.append(parse_manual(line, module.group, where))
            continue
        if re.match(r"variable\b", line) and isinstance(cur, Class):
            cur.variables.append(parse_variable(line, where))
            continue
        if isinstance(cur, Table):
            words = line.split()
            if words[0] != "register" or len(words) != 2 or cur.register:
                raise DeclError("%s: a table holds one 'register' line and manual rows" % where)
            cur.register = words[1]
            continue
        if line.startswith("include "):
            cur.includes.append(line.split(None, 1)[1].strip().strip('"'))
            continue
        cur.functions.append(parse_function(line, where))
    return classes


def check_class(c):
    lua_names, bindings = set(), set()
    for i, fn in enumerate(c.functions):
        if fn.lua_name in lua_names:
            raise DeclError("%s: '%s' is registered twice" % (fn.where, fn.lua_name))
        lua_names.add(fn.lua_name)
        b = c.binding_name(fn)
        if b in bindings:
            raise DeclError("%s: a second function would be named %s" % (fn.where, b))
        bindings.add(b)
        if fn.kind == "new":
            if i != 0:
                raise DeclError("%s: 'new' must be the first entry" % fn.where)
        if "strict" in fn.attrs and not c.old_flavour:
            raise DeclError("%s: 'strict' belongs to the old flavour" % fn.where)
    if c.collector and not c.plain:
        raise DeclError("%s: only plain (not reference-counted) classes take a collector" % c.where)
    if c.hand and (c.functions or c.plain or c.collector):
        raise DeclError("%s: a class registered by hand has manual rows only and no other attribute" % c.where)
    variables = set()
    functions = lua_names | {r.lua_name for r in c.manual}
    for v in c.variables:
        if v.lua_name in functions:
            raise DeclError("%s: '%s' is a function of the class and a variable" % (v.where, v.lua_name))
        if v.lua_name in variables:
            raise DeclError("%s: variable '%s' is declared twice" % (v.where, v.lua_name))
        variables.add(v.lua_name)
    check_manual_rows(c.manual, lua_names)


def check_manual_rows(rows, generated):
    """Rows in registration order: a name set before (by a generated row or
    an earlier manual row of the same group) must say 'replaces'; no other may."""
    names = {}
    for r in rows:
        earlier = r.lua_name in generated or r.lua_name in names.get(r.group, ())
        if earlier and not r.replaces:
            raise DeclError("%s: '%s' is set before; a row that takes its place says 'replaces'" % (
                r.where, r.lua_name))
        if r.replaces and not earlier:
            raise DeclError("%s: '%s' replaces nothing" % (r.where, r.lua_name))
        names.setdefault(r.group, set()).add(r.lua_name)


PHASES = ("state", "host")


def parse_steps(path, text):
    """The start-up's registrations: a phase line, then one line per step,
    the groups it opens and last its function."""
    steps, phase = [], None
    for no, line, indent in logical_lines(path, text):
        where = "%s:%d" % (path, no)
        words = line.split()
        if indent == 0:
            if len(words) != 1 or words[0] not in PHASES:
                raise DeclError("%s: a phase ('%s') expected" % (where, "' or '".join(PHASES)))
            if phase and PHASES.index(words[0]) <= PHASES.index(phase):
                raise DeclError("%s: the phases come once each, in the order %s" % (where, ", ".join(PHASES)))
            phase = words[0]
            continue
        if not phase:
            raise DeclError("%s: a phase line must come first" % where)
        if len(words) < 2 or not all(re.fullmatch(r"\w+", w) for w in words[:-1]) or \
                not re.fullmatch(IDENT, words[-1]):
            raise DeclError("%s: 'group... function' expected" % where)
        steps.append(Step(phase, words[:-1], words[-1], where))
    return steps


def check_steps(api, path):
    """Every group of the folder of the start-up file is opened by a step."""
    opened = set()
    for step in api.steps:
        for group in step.groups:
            if group not in api.modules:
                raise DeclError("%s: no group '%s'" % (step.where, group))
            opened.add(group)
    root = os.path.dirname(path)
    for group, module in sorted(api.modules.items()):
        if os.path.dirname(os.path.dirname(module.where)) == root and group not in opened:
            raise DeclError("%s: group '%s' is opened by no step of %s" % (module.where, group, path))


def load(roots):
    """Reads every group folder under the given api roots."""
    api = Api()
    steps_path = None
    for root in roots:
        path = os.path.join(root, "modules.api")
        if os.path.isfile(path):
            if steps_path:
                raise DeclError("%s: the start-up is declared in %s already" % (path, steps_path))
            with open(path, encoding="utf-8") as f:
                api.steps = parse_steps(path, f.read())
            steps_path = path
        for group in sorted(os.listdir(root)):
            folder = os.path.join(root, group)
            mod_path = os.path.join(folder, "module.api")
            if not os.path.isfile(mod_path):
                continue
            if group in api.modules:
                raise DeclError("%s: group '%s' is declared twice" % (mod_path, group))
            with open(mod_path, encoding="utf-8") as f:
                api.modules[group] = parse_module_file(mod_path, f.read(), group)
    for module in api.modules.values():
        folder = os.path.dirname(module.where)
        for fname in sorted(os.listdir(folder)):
            if not fname.endswith(".api") or fname == "module.api":
                continue
            path = os.path.join(folder, fname)
            with open(path, encoding="utf-8") as f:
                for c in parse_class_file(path, f.read(), module):
                    if isinstance(c, Table):
                        module.tables.append(c)
                        continue
                    if c.name in module.classes:
                        raise DeclError("%s: class '%s' is declared twice" % (c.where, c.name))
                    module.classes[c.name] = c
    for module in api.modules.values():
        check_module(api, module)
    for module in api.modules.values():
        check_manual(api, module)
    if steps_path:
        check_steps(api, steps_path)
    return api


def check_manual(api, module):
    for r in [r for c in module.classes.values() for r in c.manual] + \
             [r for t in module.tables for r in t.manual]:
        if r.group not in api.modules:
            raise DeclError("%s: no group '%s' registers manual rows" % (r.where, r.group))
    for t in module.tables:
        if not t.register:
            raise DeclError("%s: a table needs a 'register' line" % t.where)
        if any(r.group != module.group for r in t.manual):
            raise DeclError("%s: a table's rows are registered by its own group" % t.where)
        check_manual_rows(t.manual, ())
    for lua_type, no in module.manual_order:
        if not api.find_class(lua_type):
            raise DeclError("%s:%d: no module has the class '%s'" % (module.where, no, lua_type))
    if module.manual_entry:
        listed = {t for t, _ in module.manual_order}
        for lua_type, (c, rows) in api.manual_classes(module.group).items():
            if lua_type not in listed:
                raise DeclError("%s: the manual rows of %s are registered by group '%s', whose 'manual order' "
                                "does not list it" % (rows[0].where, lua_type, module.group))


def check_module(api, module):
    for name in module.opaque:
        if name in module.classes:
            raise DeclError("%s: '%s' is both opaque and a class" % (module.where, name))
    for c in module.classes.values():
        check_class(c)
    if module.order:
        listed = set()
        for name, no in module.order:
            c = module.classes.get(name)
            if not c:
                raise DeclError("%s:%d: '%s' is listed but no file declares it" % (module.where, no, name))
            base = module.own_base(c)
            if base and base.name not in listed:
                raise DeclError("%s:%d: '%s' is listed before its base '%s'" % (module.where, no, name, c.base))
            listed.add(name)
        for c in module.classes.values():
            if c.name not in listed:
                raise DeclError("%s: '%s' is missing from the order list of %s" % (c.where, c.name, module.where))
    else:
        module.ordered_classes()  # refuses a class that is a base of its own base
    for c in module.classes.values():
        for fn in c.functions:
            for sig in fn.signatures:
                for p in sig.params:
                    obj = vocab.object_type(p.token)
                    if obj:
                        api.cpp_of(obj, fn.where)
            obj = vocab.object_type(fn.result or "")
            if obj:
                api.cpp_of(obj, fn.where)
