#pragma once
// Payloads that listener callbacks and delegates hand to
// LuaEngine::dispatchHandlerEvent inside an ObjectValueRecord {object, payload}.
#include <string>
#include <vector>

namespace mgstudio {
class Armature;
class Bone;
}  // namespace mgstudio

namespace mg {
class Acceleration;
class Event;
class Touch;

// A table view cell, or the address of a cell index (types 21 to 29).
struct PointerPayloadRecord {
    explicit PointerPayloadRecord(void* p) : pointer(p) {}
    void* pointer;
};

// Assets manager progress and error codes (types 31 to 33).
struct IntPayloadRecord {
    explicit IntPayloadRecord(int v) : value(v) {}
    int value;
};

// Armature events (type 35): kind 0 movement, 1 frame event, 2 loading progress;
// data points to an ArmatureMovementRecord, an ArmatureFrameRecord or a float.
struct ArmatureEventRecord {
    ArmatureEventRecord(int k, void* d) : kind(k), data(d) {}
    int kind;
    void* data;
};

struct ArmatureMovementRecord {
    ArmatureMovementRecord(mgstudio::Armature* a, int type, const std::string& id)
        : armature(a), movementType(type), movementId(id) {}
    mgstudio::Armature* armature;
    int movementType;
    std::string movementId;
};

struct ArmatureFrameRecord {
    ArmatureFrameRecord(mgstudio::Bone* b, const std::string& name, int origin, int current)
        : bone(b), frameEventName(name), originFrameIndex(origin), currentFrameIndex(current) {}
    mgstudio::Bone* bone;
    std::string frameEventName;
    int originFrameIndex;
    int currentFrameIndex;
};

struct AccelerationEventRecord {
    AccelerationEventRecord(Acceleration* a, Event* e) : acceleration(a), event(e) {}
    Acceleration* acceleration;
    Event* event;
};

struct KeyEventRecord {
    KeyEventRecord(int k, Event* e) : keyCode(k), event(e) {}
    int keyCode;
    Event* event;
};

struct TouchEventRecord {
    TouchEventRecord(Touch* t, Event* e) : touch(t), event(e) {}
    Touch* touch;
    Event* event;
};

struct TouchesEventRecord {
    TouchesEventRecord(const std::vector<Touch*>& t, Event* e) : touches(t), event(e) {}
    std::vector<Touch*> touches;
    Event* event;
};

struct EventOnlyRecord {
    explicit EventOnlyRecord(Event* e) : event(e) {}
    Event* event;
};

}  // namespace mg
