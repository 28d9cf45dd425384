// morrowgate-sim [PROJECT_DIR] [options]: the simulator.
#include "engine/base/SignalMask.h"
#include "simulator/app/SimulatorWin.h"

int main(int argc, char** argv) {
    // Before any thread starts, so that only the thread that runs the scripts lets requests to end through.
    mg::SignalMask::blockRequests();
    SimulatorWin::setArguments(std::vector<std::string>(argv, argv + argc));
    return SimulatorWin::getInstance()->startAndRun();
}
