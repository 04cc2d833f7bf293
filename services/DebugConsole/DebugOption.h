#pragma once
#include <functional>
#include <string>

namespace Services::DebugConsole {

// One entry of the debug console's options page: a toggle (read and write a flag) or a button.
struct DebugOption {
    std::string category;
    std::string name;
    std::function<bool()> get;
    std::function<void(bool)> set;
    std::function<void()> press;

    bool IsToggle() const { return static_cast<bool>(get); }
};

} // namespace Services::DebugConsole
