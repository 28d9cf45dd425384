#pragma once
#include "engine/view/Application.h"

// Fills the engine's GL context attributes: 8 bits each of red, green, blue
// and alpha, 24 depth bits and 8 stencil bits.
void applyGLContextAttributes();

// The script every launch runs, found through the engine's search paths.
extern const char kEntryScript[];

// The simulator's application. When the engine has launched it installs the
// Lua script engine with the host's modules and key and its own os.execute
// (see ShellCommand), and runs "src/main.lua".
class AppDelegate : public mg::Application {
public:
    AppDelegate();
    // Ends the simple audio engine.
    ~AppDelegate() override;

    // True unless the entry script returns true or a nonzero number, which
    // a log line naming the script reports.
    bool onLaunchComplete() override;
    // Stops the frames and pauses the background music; onResume undoes both.
    void onSuspend() override;
    void onResume() override;
    void applyGLContextAttributes() override;
};
