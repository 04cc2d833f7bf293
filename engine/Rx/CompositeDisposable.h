#pragma once
#include "engine/Rx/Disposable.h"

#include <vector>

namespace Engine::Rx {

// Owns a group of disposables and disposes all of them when disposed or destroyed.
// Adding to an already disposed composite disposes the newcomer at once.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    CompositeDisposable(CompositeDisposable&&) = default;
    CompositeDisposable& operator=(CompositeDisposable&& other) {
        Dispose();
        _items = std::move(other._items);
        _disposed = other._disposed;
        return *this;
    }
    ~CompositeDisposable() { Dispose(); }

    void Add(Disposable item) {
        if (_disposed)
            item.Dispose();
        else
            _items.push_back(std::move(item));
    }
    CompositeDisposable& operator+=(Disposable item) {
        Add(std::move(item));
        return *this;
    }
    // Disposes the current items; the composite stays usable.
    void Clear() {
        for (auto& item : std::exchange(_items, {}))
            item.Dispose();
    }
    void Dispose() {
        _disposed = true;
        Clear();
    }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

} // namespace Engine::Rx
