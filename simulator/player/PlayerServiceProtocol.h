#pragma once

namespace player {

// Common base of the player's services.
class PlayerServiceProtocol {
public:
    virtual ~PlayerServiceProtocol() = default;
};

}  // namespace player
