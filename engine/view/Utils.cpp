#include "engine/platform/GLPrototypes.h"

#include "engine/view/Utils.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Types.h"
#include "engine/platform/AsyncTaskPool.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLContext.h"
#include "engine/platform/Image.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/view/GLView.h"

namespace mg {
namespace utils {
namespace {

// The rows of framebuffer 0, top row first. The pixel-pack settings a
// script may have changed are set to tightly packed rows for the read.
std::vector<unsigned char> readFramebuffer(int width, int height) {
    static const GLenum kPack[] = {GL_PACK_ALIGNMENT, GL_PACK_ROW_LENGTH, GL_PACK_SKIP_PIXELS, GL_PACK_SKIP_ROWS};
    static const GLint kTight[] = {1, 0, 0, 0};
    GLint saved[4], packBuffer = 0;
    for (int i = 0; i < 4; ++i) {
        glGetIntegerv(kPack[i], &saved[i]);
        glPixelStorei(kPack[i], kTight[i]);
    }
    glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &packBuffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> pixels(row * static_cast<size_t>(height));
    // GL gives the bottom row first.
    for (int y = 0; y < height; ++y)
        glReadPixels(0, y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[row * static_cast<size_t>(height - 1 - y)]);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, static_cast<GLuint>(packBuffer));
    for (int i = 0; i < 4; ++i) glPixelStorei(kPack[i], saved[i]);
    return pixels;
}

// The frame just drawn, as the I/O worker makes its picture from it: the
// pixels read back from GL, or the size of a frame drawn without GL, which
// is only cleared.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // RGBA, top row first; empty for a cleared frame
    Color4B clear;
};

// False when there is no frame that a picture can hold. Main thread.
bool grabFrame(Frame* frame) {
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    if (!view) return false;
    GLContext* context = view->getGLContext();
    if (context && GLContext::current() == context) {
        const Size drawing = view->getDrawingSize();
        frame->width = static_cast<int>(drawing.width);
        frame->height = static_cast<int>(drawing.height);
        if (!Image::isSizeAllowed(frame->width, frame->height)) return false;
        frame->pixels = readFramebuffer(frame->width, frame->height);
        return true;
    }
    const Size size = view->getFrameSize();
    if (!(size.width >= 1 && size.height >= 1 && size.width <= Image::MAX_SIDE && size.height <= Image::MAX_SIDE))
        return false;
    frame->width = static_cast<int>(size.width);
    frame->height = static_cast<int>(size.height);
    frame->clear = Color4B(director->getClearColor());
    return Image::isSizeAllowed(frame->width, frame->height);
}

// The frame as a picture (made on the main thread, filled on the worker).
bool paint(Frame& frame, Image* image) {
    if (frame.pixels.empty()) {
        const unsigned char rgba[4] = {frame.clear.r, frame.clear.g, frame.clear.b, frame.clear.a};
        frame.pixels.resize(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 4);
        for (size_t i = 0; i < frame.pixels.size(); i += 4) std::copy(rgba, rgba + 4, &frame.pixels[i]);
    }
    return image->initWithRawData(frame.pixels.data(), frame.pixels.size(), frame.width, frame.height, 8);
}

}  // namespace

void captureScreen(const std::function<void(bool, const std::string&)>& afterCaptured, const std::string& filename) {
    FileUtils* files = FileUtils::getInstance();
    const std::string outputFile = files->isAbsolutePath(filename) ? filename : files->getWritablePath() + filename;
    Director::getInstance()->runAfterNextDraw([afterCaptured, outputFile] {
        auto frame = std::make_shared<Frame>();
        if (!grabFrame(frame.get())) {
            log("captureScreen: there is no frame to capture");
            if (afterCaptured)
                Director::getInstance()->getScheduler()->performFunctionInMainThread(
                    [afterCaptured, outputFile] { afterCaptured(false, outputFile); });
            return;
        }
        // The picture is painted and written by the I/O worker; the report waits for the main thread.
        struct Written {
            bool saved = false;
            std::string error;
        };
        auto image = std::make_shared<Image>();
        auto written = std::make_shared<Written>();
        AsyncTaskPool::getInstance()->enqueue(
            AsyncTaskPool::TaskType::TASK_IO,
            [afterCaptured, outputFile, written](void*) {
                if (!written->error.empty()) log("%s", written->error.c_str());
                if (afterCaptured) afterCaptured(written->saved, outputFile);
            },
            nullptr,
            [frame, image, outputFile, written] {
                written->saved = paint(*frame, image.get()) && image->writePng(outputFile, true, &written->error);
            });
    });
}

}  // namespace utils
}  // namespace mg
