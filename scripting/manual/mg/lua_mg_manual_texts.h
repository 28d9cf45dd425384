/*
 * Holds the constant texts shared by the core module's hand-written bindings. Each Binding pairs
 * the name shown in "#ferror" and empty-object reports with the label that fills the first %s of a
 * wrong-count format. The formats then take the count given and the count expected, in that order.
 * Because every text is inline constexpr, each file that includes the header uses one shared
 * definition, with no runtime set-up and no fixed order of calls.
 */
#pragma once
// The texts of the core module's hand-written bindings: each binding's name
// (in its "#ferror" and empty-object reports), its label (in its wrong-count
// report and the readers' log lines) and the wrong-count formats.

namespace mgtext {

// Wrong-count formats: the label, the count given and the count expected.
inline constexpr const char* kCount = "%s has wrong number of arguments: %d, was expecting %d\n";
// This format places the label before " function in Node". For example, the label
// "mg.Node:getPosition" with 2 given and 0 expected reads "mg.Node:getPosition function in Node
// has wrong number of arguments: 2, was expecting 0".
inline constexpr const char* kNodeGetPositionCount =
    "%s function in Node has wrong number of arguments: %d, was expecting %d\n";
// Those written in the generated style report with the generated formats
// (mgbind::kInstance, mgbind::kStaticSingle).

struct Binding {
    // The binding function's name, shown exactly as written here.
    const char* name;
    // The Lua-facing "class:method" text, shown as the subject of a wrong-count report.
    const char* label;
};

// mg.Node and mg.Scene.
inline constexpr Binding kNodeRegisterScriptHandler{"tolua_mg_Node_registerScriptHandler",
                                                    "mg.Node:registerScriptHandler"};
inline constexpr Binding kNodeUnregisterScriptHandler{"tolua_mg_Node_unregisterScriptHandler",
                                                      "mg.Node:unregisterScriptHandler"};
// Unlike its neighbours, this name begins with "tolua_Mg_", and reports show it with that
// spelling.
inline constexpr Binding kNodeScheduleUpdateWithPriorityLua{"tolua_Mg_Node_scheduleUpdateWithPriorityLua",
                                                            "mg.Node:scheduleUpdateWithPriorityLua"};
inline constexpr Binding kNodeUnscheduleUpdate{"tolua_mg_Node_unscheduleUpdate", "mg.Node:unscheduleUpdate"};
inline constexpr Binding kNodeGetPosition{"tolua_mg_Node_getPosition", "mg.Node:getPosition"};
inline constexpr Binding kNodeSetContentSize{"lua_mg_Node_setContentSize", "mg.Node:setContentSize"};
inline constexpr Binding kNodeSetAnchorPoint{"lua_mg_Node_setAnchorPoint", "mg.Node:setAnchorPoint"};
// Unlike the other Node labels, this one has no "mg.Node:" prefix, so its reports show the bare
// method name.
inline constexpr Binding kNodeEnumerateChildren{"lua_mg_Node_enumerateChildren", "enumerateChildren"};
inline constexpr Binding kNodeSetAdditionalTransform{"lua_mg_Node_setAdditionalTransform",
                                                     "mg.Node:setAdditionalTransform"};
inline constexpr Binding kNodeSetRotationQuat{"lua_mg_Node_setRotationQuat", "mg.Node:setRotationQuat"};
inline constexpr Binding kNodeSetPhysicsBody{"lua_mg_Node_setPhysicsBody", "mg.Node:setPhysicsBody"};
inline constexpr Binding kNodeRemoveFromPhysicsWorld{"lua_mg_Node_removeFromPhysicsWorld",
                                                     "mg.Node:removeFromPhysicsWorld"};
inline constexpr Binding kNodeGetPhysicsBody{"lua_mg_Node_getPhysicsBody", "mg.Node:getPhysicsBody"};
inline constexpr Binding kSceneGetPhysicsWorld{"lua_mg_Scene_getPhysicsWorld", "mg.Scene:getPhysicsWorld"};
// The Node and Scene names mix "tolua_" and "lua_" prefixes, and each report shows its own prefix
// exactly as written.
inline constexpr Binding kSceneCreateWithPhysics{"lua_mg_Scene_createWithPhysics", "mg.Scene:createWithPhysics"};

// The scheduler, CallFunc and the action factories.
inline constexpr Binding kSchedulerScheduleScriptFunc{"tolua_mg_Scheduler_scheduleScriptFunc",
                                                      "mg.Scheduler:scheduleScriptFunc"};
inline constexpr Binding kSchedulerUnscheduleScriptEntry{"tolua_mg_Scheduler_unscheduleScriptEntry",
                                                         "mg.Scheduler:unscheduleScriptEntry"};
// The action factories pair a binding name with a "mg.Class:create" label.
inline constexpr Binding kSequenceCreate{"tolua_mg_Sequence_create", "mg.Sequence:create"};
inline constexpr Binding kCallFuncCreate{"tolua_mg_CallFunc_create", "mg.CallFunc:create"};
inline constexpr Binding kSpawnCreate{"tolua_mg_Spawn_create", "mg.Spawn:create"};
// This is the one action-factory name that begins with "lua_" rather than "tolua_".
inline constexpr Binding kCardinalSplineByCreate{"lua_mg_CardinalSplineBy_create", "mg.CardinalSplineBy:create"};
inline constexpr Binding kCatmullRomByCreate{"tolua_mg_CatmullRomBy_create", "mg.CatmullRomBy:create"};
inline constexpr Binding kCatmullRomToCreate{"tolua_mg_CatmullRomTo_create", "mg.CatmullRomTo:create"};
inline constexpr Binding kBezierByCreate{"tolua_mg_BezierBy_create", "mg.BezierBy:create"};
inline constexpr Binding kBezierToCreate{"tolua_mg_BezierTo_create", "mg.BezierTo:create"};

// The event listeners.
inline constexpr Binding kAccelerationListenerCreate{"tolua_mg_LuaEventListenerAcceleration_create",
                                                     "mg.EventListenerAcceleration:create"};
// The names of the acceleration and custom listeners contain "LuaEventListener", while their
// labels read "mg.EventListener..." without "Lua".
inline constexpr Binding kCustomListenerCreate{"tolua_mg_LuaEventListenerCustom_create",
                                               "mg.EventListenerCustom:create"};
inline constexpr Binding kKeyboardListenerCreate{"tolua_mg_EventListenerKeyboard_create",
                                                 "mg.EventListenerKeyboard:create"};
// Each input listener class has three entries: create, registerScriptHandler and clone.
inline constexpr Binding kKeyboardListenerRegisterScriptHandler{
    "tolua_mg_EventListenerKeyboard_registerScriptHandler", "mg.EventListenerKeyboard:registerScriptHandler"};
inline constexpr Binding kKeyboardListenerClone{"tolua_mg_EventListenerKeyboard_clone",
                                                "mg.EventListenerKeyboard:clone"};
inline constexpr Binding kTouchOneByOneListenerCreate{"tolua_mg_EventListenerTouchOneByOne_create",
                                                      "mg.EventListenerTouchOneByOne:create"};
inline constexpr Binding kTouchOneByOneListenerRegisterScriptHandler{
    "tolua_mg_EventListenerTouchOneByOne_registerScriptHandler",
    "mg.EventListenerTouchOneByOne:registerScriptHandler"};
inline constexpr Binding kTouchOneByOneListenerClone{"tolua_mg_EventListenerTouchOneByOne_clone",
                                                     "mg.EventListenerTouchOneByOne:clone"};
inline constexpr Binding kTouchAllAtOnceListenerCreate{"tolua_mg_EventListenerTouchAllAtOnce_create",
                                                       "mg.EventListenerTouchAllAtOnce:create"};
inline constexpr Binding kTouchAllAtOnceListenerRegisterScriptHandler{
    "tolua_mg_EventListenerTouchAllAtOnce_registerScriptHandler",
    "mg.EventListenerTouchAllAtOnce:registerScriptHandler"};
inline constexpr Binding kTouchAllAtOnceListenerClone{"tolua_mg_EventListenerTouchAllAtOnce_clone",
                                                      "mg.EventListenerTouchAllAtOnce:clone"};
inline constexpr Binding kMouseListenerCreate{"tolua_mg_EventListenerMouse_create", "mg.EventListenerMouse:create"};
inline constexpr Binding kMouseListenerRegisterScriptHandler{"tolua_mg_EventListenerMouse_registerScriptHandler",
                                                             "mg.EventListenerMouse:registerScriptHandler"};
// The mouse listener's clone, the last of the event-listener entries.
inline constexpr Binding kMouseListenerClone{"tolua_mg_EventListenerMouse_clone", "mg.EventListenerMouse:clone"};

// Other classes.
inline constexpr Binding kUserDefaultGetInstance{"tolua_mg_UserDefault_getInstance", "mg.UserDefault:getInstance"};

}  // namespace mgtext
