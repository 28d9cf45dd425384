#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

enum class MessageType { Destroy, Move, Close, KeyDown, Command, DropFiles, CopyData };

namespace vkey {
constexpr uintptr_t F5 = 0x74;
}

// One message to a window procedure.
struct WindowMessage {
    MessageType type = MessageType::Command;
    // Command: notification code in the high word (0 for a menu pick), id in
    // the low word. KeyDown: the virtual key. Move: the packed position.
    uintptr_t param = 0;
    // DropFiles: the dropped paths in the order the shell gives them.
    std::vector<std::string> files;
    // CopyData: the record's tag and its data block (the size is the byte count).
    uintptr_t tag = 0;
    std::string data;

    static WindowMessage command(uint16_t id, uint16_t code = 0) {
        WindowMessage m;
        m.type = MessageType::Command;
        m.param = (static_cast<uintptr_t>(code) << 16) | id;
        return m;
    }
    static WindowMessage keyDown(uintptr_t key) {
        WindowMessage m;
        m.type = MessageType::KeyDown;
        m.param = key;
        return m;
    }
    static WindowMessage dropFiles(std::vector<std::string> paths) {
        WindowMessage m;
        m.type = MessageType::DropFiles;
        m.files = std::move(paths);
        return m;
    }
    static WindowMessage copyData(uintptr_t tag, std::string bytes) {
        WindowMessage m;
        m.type = MessageType::CopyData;
        m.tag = tag;
        m.data = std::move(bytes);
        return m;
    }
    static WindowMessage of(MessageType type, uintptr_t param = 0) {
        WindowMessage m;
        m.type = type;
        m.param = param;
        return m;
    }
};

}  // namespace desktop
