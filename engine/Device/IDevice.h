#pragma once
#include "engine/Core/Math.h"

#include <string>

namespace Engine {

// Facts about the device and the application build.
class IDevice {
public:
    virtual ~IDevice() = default;
    // Language and country, "ll_CC" (e.g. "en_US").
    virtual std::string Locale() const = 0;
    // Screen (window) size in pixels.
    virtual Vector2 ScreenSize() const = 0;
    // Dots per inch; 0 when unknown.
    virtual float Dpi() const = 0;
    // The part of the screen free of notches and system bars, in pixels.
    virtual Rect SafeArea() const = 0;
    virtual std::string ProductName() const = 0;
    virtual std::string Version() const = 0;
    virtual std::string BundleId() const = 0;
    // A physical keyboard the player can use for shortcuts.
    virtual bool HasKeyboard() const = 0;
};

} // namespace Engine
