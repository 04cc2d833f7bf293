#pragma once
#include "engine/Core/Ref.h"

#include <functional>
#include <memory>

namespace Quadrix {

// The copy of the solved grid on its way from the field view to the win window. The rules hand
// it on without looking inside; when the last handle goes and nobody has taken the copy over, it
// is destroyed, so a copy that no window shows never stays over the game window.
class GridCopy {
public:
    GridCopy() = default;
    GridCopy(Engine::Object& copy, std::function<void(Engine::Object&)> destroy)
        : _held(std::make_shared<Held>()) {
        _held->copy = &copy;
        _held->destroy = std::move(destroy);
    }

    // The copy as a T, taken over by the caller (no handle destroys it afterwards); none when
    // there is none, it is gone or it is not a T.
    template <typename T> T* Take() const {
        if (!_held) return nullptr;
        auto* copy = dynamic_cast<T*>(_held->copy.Get());
        if (copy) _held->copy = nullptr;
        return copy;
    }
    explicit operator bool() const { return _held && _held->copy; }

private:
    struct Held {
        Engine::Ref<Engine::Object> copy;
        std::function<void(Engine::Object&)> destroy;
        ~Held() {
            if (auto* left = copy.Get(); left && destroy) destroy(*left);
        }
    };
    std::shared_ptr<Held> _held;
};

} // namespace Quadrix
