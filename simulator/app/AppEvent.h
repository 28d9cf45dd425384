#pragma once
#include <string>

#include "engine/runtime/EventCustom.h"

// What an AppEvent reports.
struct AppEventKind {
    enum : int {
        MenuClicked = 1,  // "APP.EVENT"
        FileDropped = 2,  // "APP.EVENT.DROP"
    };
};

// The custom event through which the window hands menu clicks and dropped
// files to its listeners; they find it by a dynamic cast and read its payload.
class AppEvent : public mg::EventCustom {
public:
    AppEvent(const std::string& eventName, int kind);
    ~AppEvent() override;

    std::string eventName() const { return _name; }
    std::string payload() const { return _payload; }
    void setPayload(const std::string& payload) { _payload = payload; }
    int kind() const { return _kind; }
    void setKind(int kind) { _kind = kind; }

private:
    std::string _name;
    std::string _payload;
    int _kind = 0;
};
