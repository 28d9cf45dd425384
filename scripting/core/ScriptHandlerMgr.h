#pragma once
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace mg {

// The registry of Lua handlers held by native objects: handler ids filed
// under an object and a handler type. Dropping a handler releases its Lua
// function.
class ScriptHandlerMgr {
public:
    enum class HandlerType : int {
        NodeEvent = 0,
        MenuItemTap = 1,
        CallFuncAction = 2,
        LayerTouches = 4,
        LayerKeypad = 5,
        LayerAccelerometer = 6,
        ControlEvent = 7,  // 7 to 15: plus the bit index of the control event
        WebSocketOpened = 16,
        WebSocketMessageReceived = 17,
        WebSocketClosed = 18,
        WebSocketErrorOccurred = 19,
        GLNodeDraw = 20,
        ScrollViewScrolled = 21,
        ScrollViewZoomed = 22,
        CellTouched = 23,
        CellHighlighted = 24,
        CellUnhighlighted = 25,
        CellWillRecycle = 26,
        CellSizeForIndex = 27,
        CellAtIndex = 28,
        NumberOfCells = 29,
        HttpRequestStateChanged = 30,
        AssetsProgressReported = 31,
        AssetsSucceeded = 32,
        AssetsFailed = 33,
        ArmatureCallback = 35,
        AccelerationListener = 36,
        CustomListener = 37,
        KeyboardPressed = 38,
        KeyboardReleased = 39,
        TouchBegan = 40,
        TouchMoved = 41,
        TouchEnded = 42,
        TouchCancelled = 43,
        TouchesBegan = 44,
        TouchesMoved = 45,
        TouchesEnded = 46,
        TouchesCancelled = 47,
        MouseDown = 48,
        MouseUp = 49,
        MouseMove = 50,
        MouseScroll = 51,
        ContactBegin = 53,
        ContactPreSolve = 54,
        ContactPostSolve = 55,
        ContactSeparate = 56,
        FocusChanged = 57,
        SpineTrackStarted = 64,
        SpineTrackEnded = 65,
        SpineTrackCompleted = 66,
        SpineTrackEvent = 67,
        CustomFirst = 10000,
        EVENT_CUSTOM_ENDED = 11000,
    };

    using HandlerPair = std::pair<HandlerType, int>;
    using HandlerList = std::vector<HandlerPair>;

    static ScriptHandlerMgr* getInstance();
    static void destroyInstance();
    virtual ~ScriptHandlerMgr() = default;

    void bindObjectHandler(void* object, int handler, HandlerType type);
    void unbindObjectHandler(void* object, HandlerType type);
    int findObjectHandler(void* object, HandlerType type) const;
    // Whether the handler is filed under the object (under any type). An
    // engine callback that keeps a handler id asks this at each call (see
    // FiledHandler): a handler unbound, replaced or removed with the
    // object's handlers is not called.
    bool isFiled(void* object, int handler) const;
    void removeObjectAllHandlers(void* object);
    // Files the handler under the next custom type of the object and answers it.
    HandlerType bindCustomHandler(void* object, int handler);
    // For a custom handler that the callback calling it holds (see
    // LuaHandlerRef::installFiled), when the callback goes: takes the
    // object's custom pair of the handler out and releases the handler.
    // While a Placement of another handler on the object is open, that
    // handler takes the pair's place and type instead.
    void dropCustomHandler(void* object, int handler);
    // A handler being installed on an object for a scope: a custom handler
    // of the object dropped meanwhile (the one it replaced) leaves it its
    // pair. file() files it under a new custom type when none did.
    class Placement {
    public:
        Placement(void* object, int handler);
        ~Placement();
        Placement(const Placement&) = delete;
        Placement& operator=(const Placement&) = delete;
        void file();

    private:
        friend class ScriptHandlerMgr;
        void* _object;
        int _handler;
        bool _placed = false;
        Placement* _outer;
    };

    // The object's pairs in filing order; null when it has no entry.
    const HandlerList* handlersOf(void* object) const;
    size_t objectCount() const { return _handlers.size(); }

private:
    ScriptHandlerMgr() = default;
    void resetHandlers() { _handlers.clear(); }

    std::map<void*, HandlerList> _handlers;
    Placement* _placement = nullptr;  // the innermost open one
};

}  // namespace mg
