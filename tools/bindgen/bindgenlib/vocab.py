"""The argument and result vocabulary of declarations and what each token
becomes in C++: the local that receives an argument, its reader, and the
writer of a result."""

import re

from .errors import DeclError

# token: (C++ local type, initial value or None, reader)
SCALARS = {
    "int": ("int", "0", "int32FromLua"),
    "uint": ("unsigned int", "0", "uint32FromLua"),
    "ulong": ("unsigned long", "0", "ulongFromLua"),
    "ushort": ("unsigned short", "0", "ushortFromLua"),
    "byte": ("uint16_t", "0", "uint16FromLua"),
    "ssize": ("ssize_t", "0", "ssizeFromLua"),
    "long": ("long", "0", "longFromLua"),
    "number": ("double", "0", "numberFromLua"),
    "bool": ("bool", "false", "boolFromLua"),
    "string": ("std::string", None, "stringFromLua"),
}

# The scalars whose readers can run no Lua when they succeed.
PURE_SCALARS = ("int", "uint", "ulong", "ushort", "byte", "ssize", "long", "number", "bool")

# token: (C++ type, reader or None, writer or None)
VALUES = {
    "Vec2": ("mg::Vec2", "vec2FromLua", "vec2ToLua"),
    "Point": ("mg::Vec2", "pointFromLua", "pointToLua"),  # a Vec2 whose reader reports no function name
    "Vec3": ("mg::Vec3", "vec3FromLua", "vec3ToLua"),
    "Vec4": ("mg::Vec4", "vec4FromLua", "vec4ToLua"),
    "Quaternion": ("mg::Quaternion", "quaternionFromLua", "quaternionToLua"),
    "Size": ("mg::Size", "sizeFromLua", "sizeToLua"),
    "Rect": ("mg::Rect", "rectFromLua", "rectToLua"),
    "Color3B": ("mg::Color3B", "color3BFromLua", "color3BToLua"),
    "Color4B": ("mg::Color4B", "color4BFromLua", "color4BToLua"),
    "Color4F": ("mg::Color4F", "color4FFromLua", "color4FToLua"),
    "Mat4": ("mg::Mat4", "mat4FromLua", "mat4ToLua"),
    "AffineTransform": ("mg::AffineTransform", "affineTransformFromLua", "affineTransformToLua"),
    "BlendFunc": ("mg::BlendFunc", "blendFuncFromLua", "blendFuncToLua"),
    "FontDefinition": ("mg::FontDefinition", "fontDefinitionFromLua", "fontDefinitionToLua"),
    # A record that keeps the custom glyphs its configuration points at.
    "TTFConfig": ("TTFConfigRecord", "ttfConfigFromLua", "ttfConfigToLua"),
    "PhysicsMaterial": ("mg::PhysicsMaterial", "physicsMaterialFromLua", "physicsMaterialToLua"),
    "PhysicsContactData": ("const mg::PhysicsContactData*", None, "mgbind::pushContactData"),
    "GLContextAttrs": ("mg::GLContextAttrs", None, "glContextAttrsToLua"),
    "Value": ("mg::Value", "valueFromLua", "valueToLua"),
    "ValueMap": ("mg::ValueMap", "valueMapFromLua", "valueMapToLua"),
    "ValueVector": ("mg::ValueVector", "valueVectorFromLua", "valueVectorToLua"),
    "ValueMapIntKey": ("mg::ValueMapIntKey", "valueMapIntKeyFromLua", "valueMapIntKeyToLua"),
    "[string]": ("std::vector<std::string>", "stringListFromLua", "stringListToLua"),
    "[int]": ("std::vector<int>", "intListFromLua", None),
    "[number]": ("std::vector<float>", "floatListFromLua", None),
    "MeshVertexAttrib": ("mg::MeshVertexAttrib", "meshVertexAttribFromLua", "meshVertexAttribToLua"),
    "AnimationInfo": ("mgstudio::timeline::AnimationInfo", "animationInfoFromLua", "animationInfoToLua"),
}

CALLBACKS = ("callback", "nocallback")
NUMBER_RESULTS = ("number", "int", "uint")
PLAIN_RESULTS = ("self", "nothing", "bool", "string") + NUMBER_RESULTS

LUA_TYPE = re.compile(r"[a-z][A-Za-z0-9_]*\.[A-Za-z_][A-Za-z0-9_]*")


def object_type(token):
    """The Lua type of an object token, an object array or a string-keyed
    object map, else None."""
    if (token.startswith("[") and token.endswith("]")) or (token.startswith("{") and token.endswith("}")):
        token = token[1:-1]
    return token if LUA_TYPE.fullmatch(token) else None


def is_object_array(token):
    return token.startswith("[") and object_type(token) is not None


def is_object_map(token):
    """A result only: a table of the objects of a string-keyed map."""
    return token.startswith("{") and object_type(token) is not None


def check_param(token, cast, where):
    if is_object_map(token):
        ok = False
    elif token in SCALARS or token in CALLBACKS or object_type(token):
        ok = True
    else:
        ok = token in VALUES and VALUES[token][1] is not None
    if not ok:
        raise DeclError("%s: '%s' is no argument form" % (where, token))
    if cast and (token in CALLBACKS or object_type(token)):
        raise DeclError("%s: '%s' takes no engine type" % (where, token))


def check_result(token, where):
    if token in PLAIN_RESULTS or object_type(token):
        return
    if token in VALUES and VALUES[token][2] is not None:
        return
    raise DeclError("%s: '%s' is no result form" % (where, token))
