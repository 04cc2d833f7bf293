#pragma once
#include "engine/Core/Math.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class Component;
class Image;
class Text;
class ParticleEffect;
class Selectable;
class HorizontalLayoutGroup;

// The live scene of one Runtime: owns the root canvas object and drives components
// through the frame loop (taps and the back key at Input, Update and layout at Update,
// deferred destruction at Destroy). One scene is current at a time, like the Runtime.
class Scene {
public:
    static constexpr Vector2 DefaultScreenSize{375, 812};

    // Hooks into Runtime::Current().
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();
    static bool HasCurrent();

    GameObject& Root() const { return *_root; }
    // The root canvas size in logical units; screen points use the same units.
    Vector2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vector2 size);

    // Increments whenever anything visible changes; the renderer skips a frame when
    // the value is the one it last drew.
    static std::uint64_t Version();
    static void MarkChanged();

    // One thing to draw, in back-to-front order: the object's live graphics with the
    // opacity of the canvas groups above it already multiplied in.
    struct DrawItem {
        const GameObject* object;
        float alpha;
        const Image* image;
        const Text* text;
        const ParticleEffect* particles;
    };
    void VisitDrawables(const std::function<void(const DrawItem&)>& visit) const;

    // The front-most raycast target under a screen point (null when nothing blocks it).
    GameObject* RaycastAt(Vector2 screenPoint) const;
    // Where a tap at the point would go: the interactable Selectable it reaches, or null
    // when it is swallowed or hits nothing.
    Selectable* TapTargetAt(Vector2 screenPoint) const;

    // Sends OnApplicationPause to every live component in tree order, then ApplicationPaused.
    void BroadcastApplicationPause(bool paused);
    Event<bool> ApplicationPaused;

    // Input queues (see Engine::Input).
    void QueueTap(Vector2 screenPoint) { _taps.push_back(screenPoint); }
    void QueueBack() { _backPending = true; }
    bool BackPressedThisFrame() const { return _backThisFrame; }
    void ConsumeBack() { _backThisFrame = false; }
    // Keys by their number in Engine::Input::Key.
    void QueueKey(unsigned key) { _keysPending |= 1u << key; }
    bool KeyPressedThisFrame(unsigned key) const { return (_keysThisFrame >> key) & 1u; }

    // Deferred destruction (see Engine::Destroy).
    void QueueDestroy(GameObject& obj);

private:
    friend class HorizontalLayoutGroup;
    void RunInput();
    void RunUpdate();
    void RunDestroys();
    void RunLayout();

public:
    struct Layer;

private:
    static void UpdateTree(GameObject& o);
    void CollectLayers(std::vector<Layer>& layers) const;

    std::unique_ptr<GameObject> _root;
    Vector2 _screenSize = DefaultScreenSize;
    std::vector<Vector2> _taps;
    bool _backPending = false;
    bool _backThisFrame = false;
    unsigned _keysPending = 0, _keysThisFrame = 0;
    std::vector<Ref<GameObject>> _destroyQueue;
    std::uint64_t _frameEndVersion = 0;
    std::vector<Ref<HorizontalLayoutGroup>> _layouts;
    std::vector<Runtime::HookId> _hooks;
    Scene* _previous = nullptr;
};

} // namespace Engine
