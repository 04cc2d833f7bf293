#pragma once
#include "engine/Rx/Disposable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::Rx {

// The subscriber list behind Subject and ReactiveProperty. Subscriptions hold
// it weakly, so disposing after the source is gone is harmless.
template <typename T> class ObserverList {
public:
    using Handler = std::function<void(const T&)>;

    Disposable Add(Handler handler) {
        const auto id = ++_core->nextId;
        _core->entries.push_back({id, std::move(handler)});
        return Disposable::Create([weak = std::weak_ptr<Core>(_core), id] {
            if (auto core = weak.lock())
                std::erase_if(core->entries, [id](const Entry& e) { return e.id == id; });
        });
    }

    // Handlers added while notifying are not called this time; removed ones are skipped.
    void Notify(const T& value) const {
        const auto core = _core; // a handler may destroy the source
        const auto last = core->nextId;
        const auto snapshot = core->entries;
        for (const auto& e : snapshot) {
            if (e.id > last) break;
            if (Contains(*core, e.id)) e.handler(value);
        }
    }
    bool Empty() const { return _core->entries.empty(); }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    struct Core {
        std::vector<Entry> entries;
        std::uint64_t nextId = 0;
    };
    static bool Contains(const Core& core, std::uint64_t id) {
        for (const auto& e : core.entries)
            if (e.id == id) return true;
        return false;
    }
    std::shared_ptr<Core> _core = std::make_shared<Core>();
};

} // namespace Engine::Rx
