#pragma once
#include "engine/Device/IReachability.h"

namespace Engine {

// Reachability switched by tests and the harness ("online on|off").
class ScriptedReachability final : public IReachability {
public:
    bool IsReachable() const override { return online; }
    bool online = true;
};

} // namespace Engine
