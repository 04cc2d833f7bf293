#pragma once

namespace Modules::Core::Scripts::Utils {

// Compares two objects by their IOrder; an object without one counts as order 0.
class OrderExtension {
public:
    // Three-way: negative when x runs before y.
    template <typename T> static int Sorter(const T* x, const T* y) {
        return Compare(OrderOf(x), OrderOf(y));
    }

private:
    template <typename T> static int OrderOf(const T* object);
    static int Compare(int x, int y) { return x < y ? -1 : (x > y ? 1 : 0); }
};

} // namespace Modules::Core::Scripts::Utils

#include "core/Platform/Interfaces/IOrder.h"

namespace Modules::Core::Scripts::Utils {
template <typename T> int OrderExtension::OrderOf(const T* object) {
    const auto* ordered = dynamic_cast<const Platform::Interfaces::IOrder*>(object);
    return ordered ? ordered->Order() : 0;
}
} // namespace Modules::Core::Scripts::Utils
