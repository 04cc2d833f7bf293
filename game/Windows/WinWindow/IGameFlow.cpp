/*
 * Holds the one process-wide game flow, built as QuadrixGameFlow on first use and never null,
 * since SetCurrent replaces null with a fresh default.
 */
#include "game/Windows/WinWindow/IGameFlow.h"

#include "game/Windows/WinWindow/QuadrixGameFlow.h"

namespace Quadrix {
namespace {

std::shared_ptr<IGameFlow>& Installed() {
    static std::shared_ptr<IGameFlow> flow = std::make_shared<QuadrixGameFlow>();
    return flow;
}

} // namespace

IGameFlow& IGameFlow::Current() { return *Installed(); }

void IGameFlow::SetCurrent(std::shared_ptr<IGameFlow> flow) {
    Installed() = flow ? std::move(flow) : std::make_shared<QuadrixGameFlow>();
}

} // namespace Quadrix
