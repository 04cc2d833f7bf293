#pragma once
#include <string>

namespace Engine {

// Hands a URL (web page, mailto:) to the platform.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when the platform could not be asked; the outcome of the opening
    // itself is not reported.
    virtual bool Open(const std::string& url) = 0;
};

} // namespace Engine
