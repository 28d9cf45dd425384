/*
 * Keeps the registered input delegates and the one attached, and routes typed text and backspaces
 * to it. Attach and detach ask the can-handlers first. They then change _attached, switch the
 * keyboard through the optional function pointer, and only then call the did-handlers, so those
 * handlers see the new state.
 */
#include "engine/runtime/IMEDispatcher.h"

#include <algorithm>

#include "engine/runtime/IMEDelegate.h"

namespace mg {
namespace {

// Null until setKeyboardSwitch is called; while null, opening or closing the keyboard does
// nothing.
void (*g_keyboardSwitch)(bool open) = nullptr;

}  // namespace

IMEDispatcher* IMEDispatcher::sharedDispatcher() {
    static IMEDispatcher* const dispatcher = new IMEDispatcher();  // lives on: delegates may outlast exit
    return dispatcher;
}

bool IMEDispatcher::has(IMEDelegate* delegate) const {
    return std::find(_delegates.begin(), _delegates.end(), delegate) != _delegates.end();
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
    // Null and duplicates are ignored, so each delegate is listed at most once.
    if (delegate && !has(delegate)) _delegates.push_back(delegate);
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    if (!delegate || !has(delegate)) return;
    // The removed delegate gets no didDetachWithIME call here; _attached is cleared and the
    // keyboard is closed.
    if (_attached == delegate) {
        _attached = nullptr;
        setKeyboardOpen(false);
    }
    _delegates.erase(std::find(_delegates.begin(), _delegates.end(), delegate));
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    // Attaching the delegate that is already attached returns false and calls no handler.
    if (!delegate || !has(delegate) || _attached == delegate) return false;
    if (_attached) {
        if (!_attached->canDetachWithIME() || !delegate->canAttachWithIME()) return false;
        IMEDelegate* old = _attached;
        // Cleared before the handler runs, so an attach made from inside didDetachWithIME is seen
        // by the check below.
        _attached = nullptr;
        old->didDetachWithIME();
        // Its handlers may have destroyed the delegate (which leaves the
        // dispatcher) or attached another: then this attach does not happen.
        if (!has(delegate) || _attached) return false;
    } else if (!delegate->canAttachWithIME()) {
        return false;
    }
    _attached = delegate;
    setKeyboardOpen(true);
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    // Only the attached delegate can detach, and only when its canDetachWithIME agrees.
    if (!delegate || _attached != delegate || !delegate->canDetachWithIME()) return false;
    _attached = nullptr;
    setKeyboardOpen(false);
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, size_t length) {
    // A null pointer or zero length is not passed on, even when a delegate is attached.
    if (_attached && text && length) _attached->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (_attached) _attached->deleteBackward();
}

void IMEDispatcher::setKeyboardSwitch(void (*keyboardSwitch)(bool open)) { g_keyboardSwitch = keyboardSwitch; }

void IMEDispatcher::setKeyboardOpen(bool open) {
    if (g_keyboardSwitch) g_keyboardSwitch(open);
}

}  // namespace mg
