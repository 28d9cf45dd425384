#pragma once
#include <functional>
#include <string>

namespace mg {
namespace utils {

// Captures the screen after the next frame is drawn and writes it to a PNG
// file: a relative name goes under the writable path, an absolute path is
// used as it stands. A frame drawn on the view's GL context is read back
// from it; a frame drawn without GL is the clear colour over the view's frame
// size. The file is written by the I/O worker of the task pool; then
// afterCaptured(succeeded, outputFile) runs once, on the main thread, in a
// later frame (unless the pool's I/O tasks are stopped first). It fails when
// there is no view, the frame is larger than an image may be, or the file
// cannot be written.
void captureScreen(const std::function<void(bool, const std::string&)>& afterCaptured, const std::string& filename);

}  // namespace utils
}  // namespace mg
