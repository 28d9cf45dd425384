#pragma once
// What the ui module's hand-written functions share with native code.

namespace mg {
class Ref;
}

// The body of the widget callbacks that the listener functions make: calls
// the handler with the sender (nil for none) and the event type; 0.
int sendWidgetEventToLua(int handler, mg::Ref* sender, int eventType);
