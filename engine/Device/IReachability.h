#pragma once

namespace Engine {

// Whether the device has a network connection at all.
class IReachability {
public:
    virtual ~IReachability() = default;
    virtual bool IsReachable() const = 0;
};

} // namespace Engine
