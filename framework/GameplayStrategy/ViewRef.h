#pragma once
#include "engine/Core/Object.h"

#include <memory>

namespace VxCore::GameplayStrategy {

// Non-owning handle to a scene component seen through one of its interfaces; reads as null
// once the component is destroyed, like Engine::Ref.
template <typename I> class ViewRef {
public:
    ViewRef() = default;
    ViewRef(std::nullptr_t) {}
    template <typename T>
    requires std::is_base_of_v<Engine::Object, T> && std::is_convertible_v<T*, I*> ViewRef(T* view)
        : _view(view), _life(view ? view->Life() : std::weak_ptr<void>{}) {}

    I* Get() const { return _life.expired() ? nullptr : _view; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    I* _view = nullptr;
    std::weak_ptr<void> _life;
};

} // namespace VxCore::GameplayStrategy
