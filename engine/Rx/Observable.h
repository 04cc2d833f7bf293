#pragma once
#include "engine/Core/Unit.h"
#include "engine/Rx/Disposable.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Engine::Rx {

using Engine::Unit;

// A stream that can be subscribed to; each subscription is ended by its Disposable.
template <typename T> class Observable {
public:
    using Handler = std::function<void(const T&)>;
    using SubscribeFunction = std::function<Disposable(Handler)>;

    explicit Observable(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}

    Disposable Subscribe(Handler onNext) const { return _subscribe(std::move(onNext)); }

private:
    SubscribeFunction _subscribe;
};

// Emits the frame number at every Stage::Update of the current runtime.
Observable<std::uint64_t> EveryUpdate();

} // namespace Engine::Rx
