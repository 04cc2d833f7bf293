#pragma once
#include "engine/Device/IDevice.h"

namespace Engine {

// Device facts set by tests and the headless harness.
class ScriptedDevice final : public IDevice {
public:
    std::string locale = "en_US";
    Vector2 screen{1080, 1920};
    float dpi = 0;
    Rect safeArea{0, 0, 1080, 1920};
    std::string productName = "Quadrix";
    std::string version = "1.0";
    std::string bundleId;
    // The harness takes key commands, as the desktop window takes keys.
    bool keyboard = true;

    std::string Locale() const override { return locale; }
    Vector2 ScreenSize() const override { return screen; }
    float Dpi() const override { return dpi; }
    Rect SafeArea() const override { return safeArea; }
    std::string ProductName() const override { return productName; }
    std::string Version() const override { return version; }
    std::string BundleId() const override { return bundleId; }
    bool HasKeyboard() const override { return keyboard; }
};

} // namespace Engine
