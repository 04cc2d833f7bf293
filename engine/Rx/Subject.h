#pragma once
#include "engine/Rx/Disposable.h"
#include "engine/Rx/Observer.h"

namespace Engine::Rx {

// A stream raised by hand: OnNext calls every current subscriber in subscription order.
template <typename T> class Subject {
public:
    using Handler = typename ObserverList<T>::Handler;

    void OnNext(const T& value) const { _observers.Notify(value); }
    Disposable Subscribe(Handler onNext) { return _observers.Add(std::move(onNext)); }
    bool HasObservers() const { return !_observers.Empty(); }

private:
    ObserverList<T> _observers;
};

} // namespace Engine::Rx
