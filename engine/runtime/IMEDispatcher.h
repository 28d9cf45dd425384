#pragma once
#include <cstddef>
#include <vector>

namespace mg {
class IMEDelegate;

// The input method: the delegates that may take typed text and the one
// attached now, which gets what the platform (or a test) types. Opening and
// closing the keyboard goes to the keyboard switch, which the view sets.
class IMEDispatcher {
public:
    static IMEDispatcher* sharedDispatcher();
    // Called with true when a delegate attaches, with false when it goes.
    static void setKeyboardSwitch(void (*keyboardSwitch)(bool open));

    void addDelegate(IMEDelegate* delegate);
    // The attached delegate is detached first.
    void removeDelegate(IMEDelegate* delegate);
    // The one attached before is detached first; when its detach handlers
    // destroy the delegate or attach another, the delegate is not attached
    // (false).
    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);
    bool isAnyDelegateAttachedWithIME() const { return _attached != nullptr; }
    IMEDelegate* getAttachedDelegate() const { return _attached; }

    void dispatchInsertText(const char* text, size_t length);
    void dispatchDeleteBackward();

private:
    IMEDispatcher() = default;
    bool has(IMEDelegate* delegate) const;
    void setKeyboardOpen(bool open);

    std::vector<IMEDelegate*> _delegates;
    IMEDelegate* _attached = nullptr;
};

}  // namespace mg
