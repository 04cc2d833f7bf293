/*
 * Turns an object's activity and the component's own enabled flag into lifecycle callbacks.
 * SyncLive compares the wanted state with the last one and calls only what the difference needs,
 * RunUpdate drives Start and Update, and RunDestroy closes the life for good.
 */
#include "engine/Scene/Component.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"

namespace Engine {

Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

RectTransform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_gameObject) SyncLive(_gameObject->IsLive());
}

void Component::RemapReferences(CloneContext&) {}

void Component::VisitReferences(const std::function<void(const Object*)>&) const {}

// Each flag is set before its callback, so a nested call from inside Awake or OnEnable sees the
// new state and does not fire the callback twice. A disabled component still gets Awake on a live
// object, but not OnEnable.
void Component::SyncLive(bool objectLive) {
    if (_destroyed) return;
    if (objectLive && !_awoken) {
        _awoken = true;
        Awake();
        // Awake may have deactivated or destroyed its own object.
        objectLive = _gameObject->IsLive();
    }
    const bool want = objectLive && _enabled && !_destroyed;
    if (want && !_live) {
        _live = true;
        OnEnable();
    } else if (!want && _live) {
        _live = false;
        OnDisable();
    }
}

void Component::RunUpdate() {
    if (!_live) return;
    if (!_started) {
        _started = true;
        Start();
        // Start may have switched the component off, in which case Update must not follow.
        if (!_live) return;
    }
    Update();
}

void Component::RunDestroy() {
    if (_destroyed) return;
    if (_live) {
        _live = false;
        OnDisable();
    }
    _destroyed = true;
    // A component that never woke gets no OnDestroy, so OnDestroy can count on Awake having begun.
    if (_awoken) OnDestroy();
    ExpireLife();
}

} // namespace Engine
