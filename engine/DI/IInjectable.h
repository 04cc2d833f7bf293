#pragma once

namespace Engine::DI {

class Injector;

// An object the container fills after creating it (or when it is queued, or found on a scene object):
// Inject pulls its members from the container and then does its own set-up, like an injection method.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Injector& injector) = 0;
};

} // namespace Engine::DI
