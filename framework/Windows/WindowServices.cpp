/*
 * Keeps the one set of services that windows read through Current; SetCurrent replaces it as a
 * whole.
 */
#include "framework/Windows/WindowServices.h"

namespace VxCore::Windows {
namespace {
// Built on first use, so Current works before any SetCurrent.
WindowServices& Slot() {
    static WindowServices services;
    return services;
}
} // namespace

const WindowServices& WindowServices::Current() { return Slot(); }

void WindowServices::SetCurrent(WindowServices services) { Slot() = std::move(services); }

} // namespace VxCore::Windows
