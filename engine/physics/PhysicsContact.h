#pragma once
#include <memory>

#include "engine/physics/PhysicsContactData.h"
#include "engine/physics/PhysicsContactPostSolve.h"
#include "engine/physics/PhysicsContactPreSolve.h"
#include "engine/runtime/EventCustom.h"

struct cpArbiter;

namespace mg {
class PhysicsShape;

// Two shapes touching, from the step they begin to touch to the step they
// separate: one event object per pair, dispatched under EVENT_NAME to the
// contact listeners in four phases. Its data holds the touching points.
class PhysicsContact : public EventCustom {
public:
    enum class EventCode { NONE, BEGIN, PRESOLVE, POSTSOLVE, SEPARATE };
    static const char* const EVENT_NAME;

    // Retained by the caller (the world); the shapes are retained while it lives.
    static PhysicsContact* construct(PhysicsShape* a, PhysicsShape* b);
    ~PhysicsContact() override;

    PhysicsShape* getShapeA() const { return _shapeA; }
    PhysicsShape* getShapeB() const { return _shapeB; }
    EventCode getEventCode() const { return _eventCode; }
    // The points of this step; null before the contact has any.
    const PhysicsContactData* getContactData() const { return _contactData.get(); }
    // The points of the step before; null until there was one.
    const PhysicsContactData* getPreContactData() const { return _preContactData.get(); }

    // For the world and the listeners.
    void setEventCode(EventCode code) { _eventCode = code; }
    // Reads the points of the solver's contact, keeping the last ones as pre-contact data.
    void readData(cpArbiter* arbiter);
    PhysicsContactPreSolve& preSolve() { return _preSolve; }
    PhysicsContactPostSolve& postSolve() { return _postSolve; }
    // The answer of the listeners to begin and pre-solve: true until one says false.
    bool result() const { return _result; }
    void resetResult() { _result = true; }
    void combineResult(bool answer) { _result = _result && answer; }

private:
    PhysicsContact(PhysicsShape* a, PhysicsShape* b);

    PhysicsShape* _shapeA;
    PhysicsShape* _shapeB;
    EventCode _eventCode = EventCode::NONE;
    std::unique_ptr<PhysicsContactData> _contactData;
    std::unique_ptr<PhysicsContactData> _preContactData;
    PhysicsContactPreSolve _preSolve;
    PhysicsContactPostSolve _postSolve;
    bool _result = true;
};

}  // namespace mg
