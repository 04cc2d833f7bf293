#pragma once
#include "engine/Rx/Disposable.h"
#include "engine/Rx/Observer.h"

#include <utility>

namespace Engine::Rx {

// A value with change notification. SetValue notifies only when the new value
// differs from the current one (operator==); SetValueAndForceNotify always does.
template <typename T> class ReactiveProperty {
public:
    using Handler = typename ObserverList<T>::Handler;

    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : _value(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (value == _value) return;
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        _value = std::move(value);
        _observers.Notify(_value);
    }

    // Calls onNext with the current value now, then with every change.
    Disposable Subscribe(Handler onNext) {
        auto subscription = _observers.Add(onNext);
        onNext(_value);
        return subscription;
    }
    // Calls onNext with later changes only.
    Disposable SubscribeChanges(Handler onNext) { return _observers.Add(std::move(onNext)); }

private:
    T _value{};
    ObserverList<T> _observers;
};

} // namespace Engine::Rx
