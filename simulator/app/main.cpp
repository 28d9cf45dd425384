// morrowgate-sim [PROJECT_DIR] [options]: the simulator.
#include "simulator/app/SimulatorWin.h"

int main(int argc, char** argv) {
    SimulatorWin::setArguments(std::vector<std::string>(argv, argv + argc));
    return SimulatorWin::getInstance()->startAndRun();
}
