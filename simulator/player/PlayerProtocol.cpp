#include "simulator/player/PlayerProtocol.h"

#include "engine/base/Macros.h"

namespace player {

PlayerProtocol* PlayerProtocol::_instance = nullptr;

PlayerProtocol::PlayerProtocol() {
    MG_ASSERT(_instance == nullptr, "CAN NOT CREATE MORE PLAYER INSTANCE");
    // A second player stays unregistered, so the first keeps its place.
    if (!_instance) _instance = this;
}

PlayerProtocol::~PlayerProtocol() {
    if (_instance == this) _instance = nullptr;
}

PlayerProtocol* PlayerProtocol::getInstance() { return _instance; }

void PlayerProtocol::destroyInstance() { delete _instance; }

}  // namespace player
