#pragma once
#include <cstdint>

namespace player {

class PlayerFileDialogServiceProtocol;
class PlayerMessageBoxServiceProtocol;
class PlayerMenuServiceProtocol;
class PlayerEditBoxServiceProtocol;
class PlayerTaskServiceProtocol;

// Three values a player carries for whoever holds it; zero at first.
struct PlayerExtraValues {
    int32_t first = 0;
    int32_t second = 0;
    int32_t third = 0;
};

// The player: the services the game window offers. One player is registered
// process-wide while it lives.
class PlayerProtocol {
public:
    virtual ~PlayerProtocol();

    virtual PlayerFileDialogServiceProtocol* fileDialogService() = 0;
    virtual PlayerMessageBoxServiceProtocol* messageBoxService() = 0;
    virtual PlayerMenuServiceProtocol* menuService() = 0;
    virtual PlayerEditBoxServiceProtocol* editBoxService() = 0;
    virtual PlayerTaskServiceProtocol* taskService() = 0;

    static PlayerProtocol* getInstance();
    static void destroyInstance();

    PlayerExtraValues getExtraValues() const { return extraValues; }
    void setExtraValues(const PlayerExtraValues& values) { extraValues = values; }

protected:
    PlayerProtocol();

    PlayerExtraValues extraValues;
    static PlayerProtocol* _instance;
};

}  // namespace player
