#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

// What the user does in the next dialog of a headless run.
struct DialogAnswer {
    enum class Kind { Button, Choose, Cancel, Fail };

    Kind kind = Kind::Cancel;
    int buttonId = 0;                // Button: the button pressed
    std::vector<std::string> paths;  // Choose: full paths, all in one folder
    uint32_t error = 0;              // Fail: the dialog's error code

    static DialogAnswer button(int id) {
        DialogAnswer a;
        a.kind = Kind::Button;
        a.buttonId = id;
        return a;
    }
    static DialogAnswer choose(std::vector<std::string> chosen) {
        DialogAnswer a;
        a.kind = Kind::Choose;
        a.paths = std::move(chosen);
        return a;
    }
    static DialogAnswer cancel() { return DialogAnswer{}; }
    static DialogAnswer fail(uint32_t code) {
        DialogAnswer a;
        a.kind = Kind::Fail;
        a.error = code;
        return a;
    }
};

}  // namespace desktop
