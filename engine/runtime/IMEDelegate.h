#pragma once
#include <cstddef>
#include <string>

namespace mg {

// What the keyboard of the input method tells when it opens or closes.
struct IMEKeyboardNotificationInfo {
    float duration = 0.0f;
};

// A receiver of typed text: at most one delegate at a time is attached to
// the input method (IMEDispatcher) and gets what is typed.
class IMEDelegate {
public:
    virtual ~IMEDelegate();

    // Asks the dispatcher to make this the attached delegate; false when it
    // or the delegate before it refuses.
    virtual bool attachWithIME();
    virtual bool detachWithIME();

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    virtual void insertText(const char* text, size_t length) {
        (void)text;
        (void)length;
    }
    virtual void deleteBackward() {}
    virtual const std::string& getContentText();

    virtual void keyboardWillShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidHide(IMEKeyboardNotificationInfo& info) { (void)info; }

protected:
    IMEDelegate();
};

}  // namespace mg
