// A frame shown in a real window: the screen's pixels read back from the
// display. Runs only under the virtual display of the test "simulator/display".
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "desktop/Window.h"
#include "engine/2d/nodes/DrawPrimitives.h"
#include "engine/2d/nodes/Scene.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/view/GLViewImpl.h"

namespace {

// Draws a solid green rectangle over the lower left quarter of a 64 x 48 frame.
class QuarterNode : public mg::Node {
public:
    QuarterNode() = default;
    void draw(mg::Renderer* renderer, const mg::Mat4&, uint32_t) override {
        if (!renderer) return;
        _command.func = [] { mg::DrawPrimitives::drawSolidRect({0, 0}, {32, 24}, mg::Color4F(0, 1, 0, 1)); };
        renderer->addCommand(&_command, this);
    }

private:
    mg::CustomCommand _command;
};

// The screen pixel at (x, y) as "r g b".
std::string screenPixel(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return "no image";
    const unsigned long pixel = XGetPixel(image, 0, 0);
    const auto channel = [pixel](unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) mask >>= 1, ++shift;
        return static_cast<unsigned long>((pixel >> shift) & mask);
    };
    const std::string text = std::to_string(channel(image->red_mask)) + " " +
                             std::to_string(channel(image->green_mask)) + " " +
                             std::to_string(channel(image->blue_mask));
    XDestroyImage(image);
    return text;
}

TEST(SimulatorDisplay, ShowsTheFrameInTheWindow) {
    const char* name = std::getenv("DISPLAY");
    ASSERT_TRUE(name && *name) << "needs a display";

    // A 64 x 48 frame shown twice as large: a 128 x 96 window.
    mg::GLViewImpl* view = mg::GLViewImpl::createWithRect("Morrowgate - frame", mg::Rect(0, 0, 64, 48), 2.0f);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->hasDisplayWindow());
    mg::Director* director = mg::Director::getInstance();
    director->setOpenGLView(view);
    director->setClearColor(mg::Color4F(0, 0, 1, 1));
    mg::Scene* scene = mg::Scene::create();
    auto* node = new QuarterNode();
    scene->addChild(node);
    node->release();
    director->runWithScene(scene);
    director->mainLoop();
    view->swapBuffers();

    Display* display = XOpenDisplay(name);
    ASSERT_NE(display, nullptr);
    XSync(display, False);
    const desktop::WindowRect rect = view->getNativeWindow()->getRect();
    EXPECT_EQ(rect.width(), 128);
    // Screen rows go down: the frame's lower left quarter is the window's lower left.
    EXPECT_EQ(screenPixel(display, rect.left + 16, rect.top + 80), "0 255 0");
    EXPECT_EQ(screenPixel(display, rect.left + 100, rect.top + 20), "0 0 255");
    XCloseDisplay(display);

    director->end();
    director->mainLoop();
}

}  // namespace
