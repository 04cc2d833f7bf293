#pragma once
#include "engine/Device/IDevice.h"

namespace Engine {

// Device facts on the desktop: locale from the environment (LC_ALL,
// LC_MESSAGES, LANG; "en_US" when unset or "C"), product facts from the
// current settings, screen facts as the window reports them.
class DesktopDevice final : public IDevice {
public:
    DesktopDevice();

    std::string Locale() const override { return _locale; }
    Vector2 ScreenSize() const override { return _screen; }
    float Dpi() const override { return _dpi; }
    Rect SafeArea() const override { return {0, 0, _screen.x, _screen.y}; }
    std::string ProductName() const override;
    std::string Version() const override;
    std::string BundleId() const override;
    bool HasKeyboard() const override { return true; }

    // The window calls these when it opens or is resized.
    void SetScreen(Vector2 size, float dpi);
    void SetLocale(std::string locale) { _locale = std::move(locale); }

    // "de_DE.UTF-8@euro" -> "de_DE"; empty, "C" and "POSIX" -> "en_US".
    static std::string LocaleFromEnvironmentValue(const std::string& value);

private:
    std::string _locale;
    Vector2 _screen{0, 0};
    float _dpi = 0;
};

} // namespace Engine
