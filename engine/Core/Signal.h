#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Multicast notification. Handlers added or removed while raising take effect
// from the next raise; raising with no handlers does nothing.
template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Handler handler) {
        const Id id = ++_nextId;
        _handlers.push_back({id, std::move(handler)});
        return id;
    }
    void Remove(Id id) {
        std::erase_if(_handlers, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { _handlers.clear(); }
    bool Empty() const { return _handlers.empty(); }
    std::size_t Count() const { return _handlers.size(); }

    void Raise(Args... args) const {
        const auto snapshot = _handlers;
        for (const auto& e : snapshot) {
            if (IsPresent(e.id)) e.handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    bool IsPresent(Id id) const {
        for (const auto& e : _handlers)
            if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> _handlers;
    Id _nextId = 0;
};

// Argument-less notification raised on every assignment of a model entry.
using Signal = Event<>;

} // namespace Engine
