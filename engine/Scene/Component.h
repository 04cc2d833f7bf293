#pragma once
#include "engine/Core/Object.h"

#include <functional>
#include <memory>

namespace Engine {

class GameObject;
class RectTransform;
class CloneContext;

// A behaviour attached to a GameObject. The Scene drives the lifecycle:
// Awake when its object first becomes active in the scene, OnEnable/OnDisable as it
// becomes live or not, Start before its first Update, OnDestroy at the end of the
// frame it was destroyed in. Routines started on a component use its Life() token.
class Component : public Object {
public:
    Component() = default;
    // Copies carry the fields, never the attachment or lifecycle state (Instantiate).
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    RectTransform& transform() const;

    // A disabled component gets no Update and receives OnDisable.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object active in the scene.
    bool IsLive() const { return _live; }

    // Each concrete component returns a copy of itself:
    //   std::unique_ptr<Component> Clone() const override { return std::make_unique<MyView>(*this); }
    // Events holding runtime listeners are not copied (the copy wires its own in Awake).
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Called on the copy once the whole subtree exists, so references into the copied subtree
    // point at the copies. Components declare their references once (WithParts), which implements
    // this and VisitReferences.
    virtual void RemapReferences(CloneContext& ctx);
    // Calls visit with the target of every template reference (none for a null or dead one).
    virtual void VisitReferences(const std::function<void(const Object*)>& visit) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend GameObject& Instantiate(const GameObject& original, GameObject* parent);
    void SyncLive(bool objectLive);
    void RunUpdate();
    void RunDestroy();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;
    bool _destroyed = false;
};

} // namespace Engine
