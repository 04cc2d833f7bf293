#pragma once

namespace Engine::DI {

class Container;

// One module's bindings; the composition root runs every installer on the application's container.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace Engine::DI
