#pragma once
#include <cstdint>

namespace Modules::Core::Platform::Interfaces {

// Lower orders run earlier.
class IOrder {
public:
    virtual ~IOrder() = default;
    virtual std::int32_t Order() const = 0;
};

} // namespace Modules::Core::Platform::Interfaces
