#pragma once
#include "engine/Core/Object.h"

#include <memory>

namespace Engine {

namespace RefDetail {
// How a Ref reaches the Object base of its target and back, captured where the target's type is
// complete, so references can be visited and remapped where it is only declared.
struct Casts {
    const Object* (*toObject)(const void* target);
    void* (*fromObject)(Object* object);
};
template <typename T> struct CastsOf {
    static const Object* ToObject(const void* target) { return static_cast<const T*>(target); }
    static void* FromObject(Object* object) { return static_cast<T*>(object); }
    static constexpr Casts Table{&ToObject, &FromObject};
};
} // namespace RefDetail

// Non-owning handle that reads as null once its target has been destroyed.
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : _target(target), _life(target ? target->Life() : std::weak_ptr<void>{}),
          _casts(target ? &RefDetail::CastsOf<T>::Table : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    // The target as an Object; none when null or destroyed.
    const Object* Target() const {
        const T* target = Get();
        return target ? _casts->toObject(target) : nullptr;
    }
    // Points at object instead, an object of the same type as the target (its copy).
    void Rebind(Object& object) {
        _target = static_cast<T*>(_casts->fromObject(&object));
        _life = object.Life();
    }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _life;
    const RefDetail::Casts* _casts = nullptr;
};

} // namespace Engine
