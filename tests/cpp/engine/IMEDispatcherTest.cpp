// The input method and the keyboard of the director's view.
#include <gtest/gtest.h>

#include "engine/runtime/Director.h"
#include "engine/runtime/IMEDelegate.h"
#include "engine/runtime/IMEDispatcher.h"
#include "engine/view/GLView.h"

namespace {

// A minimal GLView with no-op overrides that reports OpenGL as not ready, so the director can hold
// a view without a rendering context.
class PlainView : public mg::GLView {
public:
    PlainView() = default;
    void end() override {}
    bool isOpenGLReady() override { return false; }
    void swapBuffers() override {}
};

// A delegate that always accepts attaching and detaching.
class Field : public mg::IMEDelegate {
public:
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
};

}  // namespace

TEST(IMEDispatcher, AnAttachedDelegateKeepsTheKeyboardOfTheDirectorsViewOpen) {
    auto* view = new PlainView();
    mg::Director::getInstance()->setOpenGLView(view);
    // The view is still used after this release, so the test relies on setOpenGLView keeping its
    // own reference.
    view->release();
    Field field;
    ASSERT_FALSE(view->isIMEKeyboardOpen());
    ASSERT_TRUE(field.attachWithIME());
    EXPECT_TRUE(view->isIMEKeyboardOpen());
    ASSERT_TRUE(field.detachWithIME());
    EXPECT_FALSE(view->isIMEKeyboardOpen());
    // A delegate that goes while attached closes it too.
    {
        Field passing;
        ASSERT_TRUE(passing.attachWithIME());
        EXPECT_TRUE(view->isIMEKeyboardOpen());
    }
    // passing's destructor ran at the end of the scope while it was still attached.
    EXPECT_FALSE(view->isIMEKeyboardOpen());
}
