#pragma once
#include "engine/base/Ref.h"

namespace mg {

// Declared to scripts as a user type; nothing creates or calls it.
class ScheduleHandlerDelegate : public Ref {
public:
    static ScheduleHandlerDelegate* create();
    virtual void scheduleFunc(float /*elapse*/) {}
    void update(float /*elapse*/) {}

private:
    ScheduleHandlerDelegate() = default;
    bool _isUpdateSchedule = false;
};

}  // namespace mg
