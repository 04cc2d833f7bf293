#pragma once

namespace Engine::DI {

class Container;

// The application-wide container, for what is created outside it (scene components, the main
// manager's template copy). Null while no application runs.
class ProjectContext {
public:
    static Container* Get() { return _container; }
    static void Set(Container* container) { _container = container; }

private:
    static inline Container* _container = nullptr;
};

} // namespace Engine::DI
