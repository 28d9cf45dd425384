"""Checks of the declaration parser, the derived binding rules and the
emitted text. Run: python3 -m unittest discover -s tests -t . (in tools/bindgen)."""

import os
import re
import tempfile
import textwrap
import unittest

from bindgenlib import decl, emit, listing

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

MODULE = """
module t
  namespace tt
  prefix lua_t_
  register lua_t_register_module
  parts 2
"""


def load(classes, module=MODULE, extra=None):
    """Parses a one-group api tree made of the given texts."""
    with tempfile.TemporaryDirectory() as root:
        group = os.path.join(root, "t")
        os.makedirs(group)
        with open(os.path.join(group, "module.api"), "w") as f:
            f.write(textwrap.dedent(module))
        with open(os.path.join(group, "Classes.api"), "w") as f:
            f.write(textwrap.dedent(classes))
        for name, text in (extra or {}).items():
            os.makedirs(os.path.join(root, name))
            for fname, body in text.items():
                with open(os.path.join(root, name, fname), "w") as f:
                    f.write(textwrap.dedent(body))
        return decl.load([root])


def thing(rows):
    return "class Base\nclass Thing : Base\n" + textwrap.indent(textwrap.dedent(rows), "  ")


def assert_refused(test, cases, read):
    """Each case is the arguments of read and last the message: read raises a
    DeclError that names it."""
    for *args, message in cases:
        with test.subTest(args=args):
            with test.assertRaises(decl.DeclError) as e:
                read(*args)
            test.assertIn(message, str(e.exception))


def functions(rows):
    return {f.lua_name: f for f in load(thing(rows)).modules["t"].classes["Thing"].functions}


class DerivedRules(unittest.TestCase):
    def test_expected_count_is_the_fewest_of_the_last_signature(self):
        f = functions("""
            addChild (t.Base a, int z) | (t.Base a) | (t.Base a, int z, int tag) | (t.Base a, int z, string n) -> self
            setPosition (number x, number y) | (Vec2 p) -> self
            removeChild (t.Base a, bool cleanup = true) -> self
            initWithString (string t, string f) | (string t, string f, number s, Size d = mg::Size::ZERO, int h = 0, int v = 0) -> bool
            create (string t, number d, int loops = 1) | () -> self
            visit () | (t.Base r, Mat4 m, uint flags) -> self
            """)
        expected = {"addChild": 3, "setPosition": 1, "removeChild": 1, "initWithString": 3, "create": 0, "visit": 3}
        self.assertEqual({k: f[k].expected for k in expected}, expected)
        self.assertFalse(f["removeChild"].overloaded)
        self.assertTrue(f["create"].overloaded)
        self.assertEqual([n for _, n in f["initWithString"].shapes()], [2, 3, 4, 5, 6])
        self.assertEqual([n for _, n in f["create"].shapes()], [2, 3, 0])

    def test_repeated_shapes_are_dropped_but_keep_the_overload_rules(self):
        f = functions("""
            getUserInfo () | () -> ValueMap
            pick (int a) | (int(tt::Kind) b) | (string c) -> self
            """)
        self.assertEqual(len(f["getUserInfo"].shapes()), 1)
        self.assertTrue(f["getUserInfo"].overloaded)
        self.assertEqual([s.params[0].token for s, _ in f["pick"].shapes()], ["int", "string"])

    def test_names_labels_and_kinds(self):
        c = load(thing("""
            new ()
            removeAllChildren = removeAllChildrenWithCleanup (bool c) | removeAllChildren () -> self  label=removeAllChildren
            getId = getID () -> int
            static endToLua = end () -> self
            """)).modules["t"].classes["Thing"]
        f = {x.lua_name: x for x in c.functions}
        self.assertEqual(c.binding_name(f["new"]), "lua_t_Thing_constructor")
        self.assertEqual(c.label(f["new"]), "t.Thing:Thing")
        self.assertEqual(c.binding_name(f["removeAllChildren"]), "lua_t_Thing_removeAllChildrenWithCleanup")
        self.assertEqual(c.label(f["removeAllChildren"]), "t.Thing:removeAllChildren")
        self.assertEqual(f["removeAllChildren"].signatures[1].callee, "removeAllChildren")
        self.assertEqual(c.label(f["getId"]), "t.Thing:getID")
        self.assertEqual(c.label(f["endToLua"]), "t.Thing:end")
        self.assertEqual(f["endToLua"].kind, "static")
        self.assertEqual(c.lua_type, "t.Thing")
        self.assertEqual(c.cpp, "tt::Thing")

    def test_parameters(self):
        f = functions("""
            a (int(tt::Align) align, string(const char*) text, Vec2 at = mg::Vec2(1, 2), [t.Base] list = {}) -> self
            b (callback) | (nocallback, t.Base n) -> self
            end () -> self
            """)
        p = f["a"].signatures[0].params
        self.assertEqual([(x.token, x.cast, x.name, x.default) for x in p], [
            ("int", "tt::Align", "align", None), ("string", "const char*", "text", None),
            ("Vec2", None, "at", "mg::Vec2(1, 2)"), ("[t.Base]", None, "list", "{}")])
        self.assertEqual(f["b"].signatures[1].params[0].token, "nocallback")
        self.assertIn("end", f)  # a Lua keyword is a name like any other


class Errors(unittest.TestCase):
    def assertRefused(self, text, message, module=MODULE):
        with self.assertRaises(decl.DeclError) as e:
            load(text, module)
        self.assertIn(message, str(e.exception))
        self.assertRegex(str(e.exception), r"\.api:\d+")

    def test_rows_that_are_refused(self):
        cases = [
            ("a (integer x) -> self", "'integer' is no argument form"),
            ("a (int x) -> point", "'point' is no result form"),
            ("a (int x = 1, int y) -> self", "a parameter without default follows"),
            ("a () -> self\n  a (int x) -> self", "'a' is registered twice"),
            ("1 a () -> self", "Lua name expected"),
            ("a (int x) | () -> self  expects=0", "unknown attribute 'expects'"),
            ("new () -> t.Thing", "a constructor gives the new object"),
            ("a () -> self\n  new ()", "'new' must be the first entry"),
            ("a () -> self  strict", "'strict' belongs to the old flavour"),
            ("a () -> self  colour=red", "unknown attribute 'colour'"),
            ("a (int x) -> self | (int y)", "unknown attribute '|'"),
            ("a int x -> self", "argument list expected"),
            ("a (mg.Node n) -> self", "no module declares the Lua type 'mg.Node'"),
            ("a (callback = 1) -> self", "a callback parameter takes no default"),
            ("a (GLContextAttrs v) -> self", "'GLContextAttrs' is no argument form"),
            ("x = y = z () -> self", "argument list expected"),
            ("a (int! x) -> self", "only an object takes '!'"),
            ("a ()", "result '-> ...' expected"),
        ]
        for row, message in cases:
            with self.subTest(row=row):
                self.assertRefused(thing(row), message)

    def test_classes_that_are_refused(self):
        self.assertRefused("class Thing : Base\nclass Base : Thing\n", "'Thing' is a base of its own base")
        self.assertRefused("class Base collector\n", "only plain (not reference-counted) classes")
        self.assertRefused("class Base flavour=new\n", "the only flavour is 'old'")
        self.assertRefused("class Base hand\n  a () -> self\n", "a class registered by hand has manual rows only")
        self.assertRefused("class Base hand plain\n", "a class registered by hand has manual rows only")
        orders = [
            ("Base, Thing, Later", "'Later' is listed but no file declares it"),
            ("Base", "'Thing' is missing from the order list"),
            ("Thing, Base", "'Thing' is listed before its base 't.Base'"),
            ("Base, Base, Thing", "'Base' is listed twice"),
            ("Base (none), Thing", "a class name expected, not 'Base (none)'"),
            ("1-2: Base, Thing", "a class name expected, not '1-2: Base'"),
        ]
        for order, message in orders:
            with self.subTest(order=order):
                self.assertRefused(thing(""), message, MODULE + "order\n  " + order + "\n")

    def test_registration_order_is_the_list_else_each_base_first_in_file_order(self):
        classes = "class Later : Thing\nclass Thing : Base\nclass Free\nclass Base\nclass Out : t.Elsewhere\n"
        cases = [
            (MODULE, ["Base", "Thing", "Later", "Free", "Out"]),
            (MODULE + "order\n  Free, Out,\n  Base, Thing, Later\n", ["Free", "Out", "Base", "Thing", "Later"]),
        ]
        for module, order in cases:
            with self.subTest(order=order):
                api = load(classes, module)
                calls = re.findall(r"lua_t_(\w+)_register\(L\);",
                                   emit.Emitter(api, api.modules["t"]).files()["lua_t_auto_module.cpp"])
                self.assertEqual(calls, order)

    def test_a_second_group_of_a_module_builds_on_the_first(self):
        second = {"module.api": MODULE.replace("prefix lua_t_", "prefix lua_t_more_").replace(
            "register lua_t_register_module", "register lua_t_more_register_module"),
                  "Extra.api": "class Extra : t.Thing\n  static create () -> t.Extra\n"}
        api = load(thing(""), extra={"more": second})
        self.assertEqual(api.modules["more"].classes["Extra"].base, "t.Thing")


class Emission(unittest.TestCase):
    """What the emitted code does is checked by compiling the fixture groups
    (tests/bindgen/api) and calling them from Lua (GeneratedBindingsTest.cpp);
    here only the files the build expects."""

    def emitted(self, rows, cls="class Base\nclass Thing : Base"):
        api = load(cls + "\n" + textwrap.indent(textwrap.dedent(rows), "  "))
        m = api.modules["t"]
        return emit.Emitter(api, m).files()

    def test_the_files_are_those_listed_for_the_build(self):
        files = self.emitted("a () -> self")
        self.assertEqual(sorted(files), sorted(emit.outputs(load(thing("a () -> self")).modules["t"])))

    def test_a_base_that_no_row_lists_is_registered_by_name(self):
        api = load("class Base\nclass Later : Missing\n")
        files = emit.Emitter(api, api.modules["t"]).files()
        self.assertIn("lua_t_Later_register(L)", files["lua_t_auto_module.cpp"])
        units = files["lua_t_auto_1.cpp"] + files["lua_t_auto_2.cpp"]
        self.assertIn('"Later", "t.Later", "t.Missing"', units)

    def test_opaque_types_are_declared_without_a_class(self):
        module = MODULE.replace("  parts 2", "  parts 2\n  opaque Atlas Font")
        api = load(thing("get () -> t.Atlas\nset (t.Atlas a) -> self"), module)
        files = emit.Emitter(api, api.modules["t"]).files()
        self.assertIn('tolua_usertype(L, "t.Atlas");', files["lua_t_auto_module.cpp"])
        self.assertIn('tolua_usertype(L, "t.Font");', files["lua_t_auto_module.cpp"])
        self.assertIn('luaval_to_object<tt::Atlas>(L, 2, "t.Atlas", &a1)', "".join(files.values()))
        with self.assertRaises(decl.DeclError):
            load(thing("a () -> self"), MODULE.replace("  parts 2", "  parts 2\n  opaque Thing"))

    def test_a_class_registered_by_hand_gets_only_its_manual_rows(self):
        files = self.emitted("manual a = t_Thing_a", cls="class Base\nclass Thing : Base  hand")
        units = "".join(text for name, text in files.items() if re.match(r"lua_t_auto_\d", name))
        self.assertNotIn("lua_t_Thing_register(lua_State* L)\n{", units)
        self.assertIn("int lua_t_Base_register(lua_State* L)\n{", units)
        self.assertIn("int lua_t_Thing_register(lua_State* L);", files["lua_t_auto.h"])
        self.assertIn('mgbind::addToClass(L, "t.Thing"', files["lua_t_auto_manual.cpp"])

    def test_variables_of_a_class_registered_by_hand(self):
        files = self.emitted("variable _b = t_get_b t_set_b\nvariable _a = t_get_a t_set_a\nmanual a = t_Thing_a",
                             cls="class Base\nclass Thing : Base  hand")
        header = files["lua_t_auto.h"]
        for declared in ("void lua_t_Thing_variables(lua_State* L);", "int t_get_b(lua_State* L);",
                         "int t_set_b(lua_State* L);", "int t_get_a(lua_State* L);", "int t_set_a(lua_State* L);"):
            self.assertIn(declared, header)
        # Set in the order written, into the table the caller opened.
        self.assertIn('void lua_t_Thing_variables(lua_State* L)\n{\n'
                      '    tolua_variable(L, "_b", t_get_b, t_set_b);\n'
                      '    tolua_variable(L, "_a", t_get_a, t_set_a);\n}', files["lua_t_auto_manual.cpp"])
        texts = re.findall(r"FunctionText (\w+)\{(.*)\};", files["lua_t_auto_texts.h"])
        self.assertEqual(texts, [
            ("t_Thing_a", '"t.Thing", "t_Thing_a", "t.Thing:a"'),
            ("t_get_b", '"t.Thing", "t_get_b", "t.Thing:_b"'), ("t_set_b", '"t.Thing", "t_set_b", "t.Thing:_b"'),
            ("t_get_a", '"t.Thing", "t_get_a", "t.Thing:_a"'), ("t_set_a", '"t.Thing", "t_set_a", "t.Thing:_a"'),
        ])
        self.assertNotIn("_variables", self.emitted("manual a = t_Thing_a", cls="class Thing  hand")["lua_t_auto.h"])

    def test_read_only_and_labelled_variables_of_a_generated_class(self):
        files = self.emitted("a () -> self\n"
                             "variable _b = t_get_b t_set_b  set-label=setB\n"
                             "variable _c = t_get_c -  get-label=getC\n")
        header = files["lua_t_auto.h"]
        self.assertIn("void lua_t_Thing_variables(lua_State* L);\nint t_get_b(lua_State* L);\n"
                      "int t_set_b(lua_State* L);\nint t_get_c(lua_State* L);\n", header)
        self.assertNotIn("t_set_c", "".join(files.values()))
        self.assertIn('void lua_t_Thing_variables(lua_State* L)\n{\n'
                      '    tolua_variable(L, "_b", t_get_b, t_set_b);\n'
                      '    tolua_variable(L, "_c", t_get_c, nullptr);\n}', files["lua_t_auto_manual.cpp"])
        texts = re.findall(r"FunctionText (\w+)\{(.*)\};", files["lua_t_auto_texts.h"])
        self.assertEqual(texts, [
            ("t_get_b", '"t.Thing", "t_get_b", "t.Thing:_b"'), ("t_set_b", '"t.Thing", "t_set_b", "setB"'),
            ("t_get_c", '"t.Thing", "t_get_c", "getC"'),
        ])
        # The generated registration does not set them: the caller of the variables function does.
        units = "".join(text for name, text in files.items() if re.match(r"lua_t_auto_\d", name))
        self.assertNotIn("tolua_variable", units)

    def test_variables_that_are_refused(self):
        cases = [
            ("class Thing  hand\n  variable _a = g s\n  variable _a = g2 s2\n", "variable '_a' is declared twice"),
            ("class Thing  hand\n  variable _a = g\n", "'variable luaName = getter setter' expected"),
            ("class Thing  hand\n  variable _a = - s\n", "'variable luaName = getter setter' expected"),
            ("class Thing  hand\n  variable _a = g s x\n", "unknown attribute 'x'"),
            ("class Thing  hand\n  variable _a = g s  label=a\n", "unknown attribute 'label'"),
            ("class Thing  hand\n  variable _a = g -  set-label=a\n", "a read-only variable has no setter to label"),
            ("class Thing  hand\n  variable _a = g -  get-label\n", "attribute 'get-label' takes a value"),
            ("class Thing  hand\n  manual a = f\n  variable a = g s\n", "'a' is a function of the class and a variable"),
            ("class Thing\n  a () -> self\n  variable a = g -\n", "'a' is a function of the class and a variable"),
        ]
        assert_refused(self, cases, load)

    def test_units_split_by_function(self):
        rows = "\n".join("f%d () -> self" % i for i in range(20))
        files = self.emitted(rows)
        bodies = [files["lua_t_auto_%d.cpp" % i] for i in (1, 2)]
        counts = [len(re.findall(r"^int lua_t_Thing_f\d+\(", b, re.M)) for b in bodies]
        self.assertEqual(sum(counts), 20)
        self.assertLessEqual(abs(counts[0] - counts[1]), 2)


MANUAL_MODULE = MODULE.replace("  parts 2\n", "  parts 2\n  manual lua_t_manual_register_module\n") + \
    "manual order\n  Thing, Base\n"


class ManualRows(unittest.TestCase):
    def test_rows_tables_and_the_entry(self):
        api = load(thing("""
            a () -> self
            manual hand = t_Thing_hand
            manual a = t_Thing_a  replaces
            manual hand = t_Thing_handAgain  replaces
            manual lent = t_Thing_lent  group=u
            """) + "table t.tools\n  register lua_t_tools_register\n  manual one = t_tools_one\n",
            MANUAL_MODULE, extra={"u": {"module.api": "module u\n  namespace uu\n  prefix lua_u_\n  register none\n"
                                                      "  manual none\n  manual-class lua_u_*_extend\n"}})
        rows = api.modules["t"].classes["Thing"].manual
        self.assertEqual([(r.lua_name, r.native, r.group, r.replaces) for r in rows], [
            ("hand", "t_Thing_hand", "t", False), ("a", "t_Thing_a", "t", True),
            ("hand", "t_Thing_handAgain", "t", True), ("lent", "t_Thing_lent", "u", False)])
        self.assertEqual(list(api.manual_classes("u")), ["t.Thing"])
        self.assertEqual(api.modules["u"].manual_function(api.modules["t"].classes["Thing"]), "lua_u_Thing_extend")
        self.assertEqual(api.modules["t"].manual_function(api.modules["t"].classes["Thing"]),
                         "lua_t_Thing_manual_register")
        self.assertEqual([r.lua_name for r in api.modules["t"].tables[0].manual], ["one"])
        # What the emitted registrations do is checked on the compiled fixtures
        # (tests/cpp/scripting/GeneratedBindingsTest.cpp).

    def test_texts_of_the_hand_written_functions(self):
        api = load(thing("""
            manual hand = t_Thing_hand
            manual again = t_Thing_hand
            manual odd = t_odd  name=t_Odd_old label=odd
            manual lent = t_Thing_lent  group=u
            """) + "table t.tools\n  register lua_t_tools_register\n  manual one = t_tools_one\n"
                   "table _G\n  register lua_t_globals\n  manual cross = t_cross\n",
            MANUAL_MODULE, extra={"u": {"module.api": "module u\n  namespace uu\n  prefix lua_u_\n  register none\n"}})
        texts = emit.Emitter(api, api.modules["t"]).files()["lua_t_auto_texts.h"]
        found = re.findall(r"FunctionText (\w+)\{(.*)\};", texts)
        self.assertEqual(found, [
            ("t_Thing_hand", '"t.Thing", "t_Thing_hand", "t.Thing:hand"'),
            ("t_odd", '"t.Thing", "t_Odd_old", "odd"'),
            ("t_tools_one", 'nullptr, "t_tools_one", "t.tools.one"'),
            ("t_cross", 'nullptr, "t_cross", "cross"'),
        ])
        lent = emit.Emitter(api, api.modules["u"]).files()["lua_u_auto_texts.h"]
        self.assertIn('FunctionText t_Thing_lent{"t.Thing", "t_Thing_lent", "t.Thing:lent"};', lent)

    def test_rows_that_are_refused(self):
        cases = [
            ("a () -> self\n  manual a = f", "'a' is set before; a row that takes its place says 'replaces'"),
            ("manual b = f  replaces", "'b' replaces nothing"),
            ("manual b = f  group=nobody", "no group 'nobody' registers manual rows"),
            ("manual b", "'manual luaName = nativeFunction [attributes]' expected"),
            ("1 manual b = f", "Lua name expected"),
        ]
        assert_refused(self, cases, lambda row: load(thing(row), MANUAL_MODULE))

    def test_modules_that_are_refused(self):
        cases = [
            (MANUAL_MODULE.replace("Thing, Base", "Base"), thing("manual b = f"),
             "does not list it"),
            (MANUAL_MODULE.replace("Thing, Base", "Nowhere, Thing, Base"), thing(""), "no module has the class 't.Nowhere'"),
            (MODULE + "manual order\n  Thing\n", thing(""), "a 'manual order' needs a 'manual <entry>' line"),
            (MANUAL_MODULE, "table t.x\n  manual b = f\n", "a table needs a 'register' line"),
            (MANUAL_MODULE.replace("  parts 2", "  parts 2\n  manual-class lua_t_x"), thing(""), "has one '*'"),
        ]
        assert_refused(self, cases, lambda module, classes: load(classes, module))


class Listing(unittest.TestCase):
    def test_declarations_against_the_registered_functions(self):
        api = load(thing("""
            a () -> self
            manual hand = t_hand
            """) + "table _G\n  register lua_t_math\n  manual cross = t_cross\n", MANUAL_MODULE)
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "t.txt"), "w") as f:
                f.write("module t\nclass t.Base\nclass t.Thing : t.Base\nfunction t.Thing.a\n"
                        "function t.Thing.sneaked\nfunction t.Later.other\n")
            with open(os.path.join(folder, "_G.txt"), "w") as f:
                f.write("function print\nfunction cross\n")
            found = listing.differences(api, folder)
        self.assertEqual(len(found), 2, found)
        self.assertIn("t.Thing.hand is declared but not registered", found[0])
        self.assertIn("t.Thing.sneaked is registered but no declaration lists it", found[1])

    def test_global_classes_and_tables_of_two_groups(self):
        api = load("class Old : Object  hand\n  manual new = t_new\n  manual .call = t_call\n"
                   "table _G\n  register lua_t_old\n  manual push = t_push\n",
                   "module _G\n  namespace tt\n  prefix lua_t_\n  register none\n",
                   extra={"u": {"module.api": "module u\n  namespace uu\n  prefix lua_u_\n  register none\n",
                                "math.api": "table _G\n  register lua_u_math\n  manual cross = u_cross\n"}})
        old = api.modules["t"].classes["Old"]
        self.assertEqual((old.lua_type, old.base), ("Old", "Object"))
        self.assertIs(api.find_class("Old"), old)
        self.assertIn('mgbind::addToClass(L, "Old"', emit.Emitter(api, api.modules["t"]).files()["lua_t_auto_manual.cpp"])
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "Old.txt"), "w") as f:
                f.write("class Old : Object\nfunction Old..call\nfunction Old.new\n")
            with open(os.path.join(folder, "_G.txt"), "w") as f:
                f.write("function print\nfunction cross\n")
            found = listing.differences(api, folder)
        self.assertEqual(found, ["%s: _G.push is declared but not registered" % api.modules["t"].tables[0].where])


class StartUp(unittest.TestCase):
    GROUP_U = {"module.api": "module u\n  namespace uu\n  prefix lua_u_\n  register none\n"}

    def load(self, steps):
        with tempfile.TemporaryDirectory() as root:
            for group, files in (("t", {"module.api": MODULE, "Classes.api": thing("")}), ("u", self.GROUP_U)):
                os.makedirs(os.path.join(root, group))
                for fname, body in files.items():
                    with open(os.path.join(root, group, fname), "w") as f:
                        f.write(textwrap.dedent(body))
            with open(os.path.join(root, "modules.api"), "w") as f:
                f.write(steps)
            return decl.load([root])

    def test_the_table_of_modules_in_start_up_order(self):
        api = self.load("state\n  t  lua_t_register_module\n  t u  lua_t_manual\nhost\n  u  lua_u_open\n")
        files = emit.modules_files(api)
        self.assertEqual(sorted(files), sorted(emit.modules_outputs()))
        self.assertEqual(re.findall(r"^    \{(.*)\},$", files["lua_modules.cpp"], re.M), [
            'ModulePhase::State, "t", lua_t_register_module', 'ModulePhase::State, "t u", lua_t_manual',
            'ModulePhase::Host, "u", lua_u_open'])
        self.assertIn("int lua_u_open(lua_State* L);", files["lua_modules.h"])

    def test_tables_that_are_refused(self):
        cases = [
            ("state\n  t  f\n", "group 'u' is opened by no step"),
            ("state\n  t u nobody  f\n", "no group 'nobody'"),
            ("  t u  f\n", "a phase line must come first"),
            ("host\n  t  f\nstate\n  u  g\n", "the phases come once each, in the order state, host"),
            ("later\n  t u  f\n", "a phase ('state' or 'host') expected"),
            ("state\n  t u  3d\n", "'group... function' expected"),
        ]
        assert_refused(self, cases, self.load)


ORDER_SNAPSHOT = os.path.join(HERE, "registration_order.txt")


def registration_order():
    """The calls of every group's module registration and manual entry, in
    the order the emitted code makes them."""
    api = decl.load([os.path.join(REPO, "scripting", "api")])
    out = ["%s %s: %s" % (step.phase, " ".join(step.groups), step.function) for step in api.steps]
    for group, module in sorted(api.modules.items()):
        files = emit.Emitter(api, module).files()
        out.append("group " + group)
        for name in ("lua_%s_auto_module.cpp" % group, "lua_%s_auto_manual.cpp" % group):
            text = files.get(name, "")
            for entry in (module.register, module.manual_entry):
                body = re.search(r"^int %s\(lua_State\* L\)\n\{\n(.*?)^\}" % entry, text, re.M | re.S) if entry else None
                if body:
                    out.append("  " + entry)
                    out += ["    " + c for c in re.findall(r"^    (\w+)\(L\);", body.group(1), re.M)]
    return "\n".join(out) + "\n"


class RealDeclarations(unittest.TestCase):
    def test_the_project_declarations_load(self):
        api = decl.load([os.path.join(REPO, "scripting", "api"), os.path.join(REPO, "tests", "bindgen", "api")])
        for group in api.modules.values():
            emit.Emitter(api, group).files()

    def test_the_registration_order_is_the_snapshot(self):
        # Rewrite the snapshot with: python3 -m tests.test_bindgen write-order (in tools/bindgen).
        with open(ORDER_SNAPSHOT, encoding="utf-8") as f:
            self.assertEqual(registration_order(), f.read())


if __name__ == "__main__":
    import sys
    if sys.argv[1:] == ["write-order"]:
        with open(ORDER_SNAPSHOT, "w", encoding="utf-8") as f:
            f.write(registration_order())
    else:
        unittest.main()
