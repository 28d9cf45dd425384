// morrowgate-sim [PROJECT_DIR] [options]: the simulator.
#include "desktop/InheritedChildren.h"
#include "engine/base/SignalMask.h"
#include "simulator/app/SimulatorWin.h"

int main(int argc, char** argv) {
    // Before any thread starts, so that only the thread that runs the scripts lets requests to end through.
    mg::SignalMask::blockRequests();
    // A relaunch runs in the process of the earlier run, whose children it inherits.
    desktop::InheritedChildren::reapAsTheyEnd();
    SimulatorWin::setArguments(std::vector<std::string>(argv, argv + argc));
    return SimulatorWin::getInstance()->startAndRun();
}
