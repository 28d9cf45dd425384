/*
 * Adapts GLView to the DirectorView interface. Each method forwards its call unchanged to the view
 * it is given. The adapter keeps no state of its own, so one instance can serve any number of
 * views.
 */
#include "engine/view/GLViewDirectorView.h"

#include "engine/view/GLView.h"

namespace mg {

// This is only an upcast, so a null view gives a null Ref. Every other method here dereferences
// the view, which must then be non-null.
Ref* GLViewDirectorView::asRef(GLView* view) const { return view; }

bool GLViewDirectorView::hasGLContext(const GLView* view) const { return view->getGLContext() != nullptr; }

bool GLViewDirectorView::makeContextCurrent(GLView* view) const { return view->makeContextCurrent(); }

Size GLViewDirectorView::getDrawingSize(const GLView* view) const { return view->getDrawingSize(); }

Size GLViewDirectorView::getFrameSize(const GLView* view) const { return view->getFrameSize(); }

Rect GLViewDirectorView::getViewPortRect(const GLView* view) const { return view->getViewPortRect(); }

Size GLViewDirectorView::getDesignResolutionSize(const GLView* view) const { return view->getDesignResolutionSize(); }

Size GLViewDirectorView::getVisibleSize(const GLView* view) const { return view->getVisibleSize(); }

Vec2 GLViewDirectorView::getVisibleOrigin(const GLView* view) const { return view->getVisibleOrigin(); }

void GLViewDirectorView::setViewPortInPoints(GLView* view, float x, float y, float w, float h) const {
    view->setViewPortInPoints(x, y, w, h);
}

void GLViewDirectorView::end(GLView* view) const { view->end(); }

}  // namespace mg
