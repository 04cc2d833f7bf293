/*
 * Runs the frame through three runtime hooks: queued input reaches its targets, then components
 * update and layouts rebuild, then queued objects are destroyed. Drawing and hit testing share one
 * path: CollectLayers finds the sorting layers, WalkLayer flattens each into a back-to-front list,
 * VisitDrawables reads it forward and RaycastAt backward. The current scene and the change version
 * are globals; a new scene remembers the one it replaces and restores it when destroyed.
 */
#include "engine/Scene/Scene.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Graphic.h"
#include "engine/Scene/HorizontalLayoutGroup.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/ParticleEffect.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Selectable.h"
#include "engine/Scene/Text.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {
Scene* g_current = nullptr;
std::uint64_t g_version = 1;

// What the draw and hit passes need of one live object.
struct Node {
    const GameObject* object;
    float alpha;
    bool blocks;
};

struct Parts {
    const CanvasGroup* group = nullptr;
    const Canvas* canvas = nullptr;
};

Parts PartsOf(const GameObject& o) {
    Parts p;
    // Disabled components have no effect here, and the last live one of a kind wins.
    for (const auto& c : o.Components()) {
        if (!c->IsLive()) continue;
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()))
            p.group = g;
        else if (auto* cv = dynamic_cast<const Canvas*>(c.get()))
            p.canvas = cv;
    }
    return p;
}

bool StartsLayer(const Parts& p) { return p.canvas && p.canvas->OverrideSorting(); }
} // namespace

struct Scene::Layer {
    int order;
    std::size_t sequence;
    const GameObject* root;
    float alpha; // of the groups above the layer's root
    bool blocks;
};

Scene::Scene() : _root(GameObject::Make("Canvas")), _previous(g_current) {
    _root->_sceneRoot = true;
    // With the pivot at the bottom left, the root's local space is canvas space.
    _root->transform().SetPivot({0, 0});
    _root->transform().SetSizeDelta(_screenSize);
    g_current = this;
    Runtime& runtime = Runtime::Current();
    _hooks.push_back(runtime.AddHook(Stage::Input, [this] { RunInput(); }));
    _hooks.push_back(runtime.AddHook(Stage::Update, [this] { RunUpdate(); }));
    _hooks.push_back(runtime.AddHook(Stage::Destroy, [this] { RunDestroys(); }));
}

Scene::~Scene() {
    if (Runtime::HasCurrent())
        for (auto id : _hooks)
            Runtime::Current().RemoveHook(id);
    // Components may reach the scene from OnDestroy, so it stays current until the end.
    for (std::size_t i = _root->ChildCount(); i-- > 0;)
        _root->Child(i).RunDestroy();
    // Skipped when a newer scene has become current, so that one is not displaced.
    if (g_current == this) g_current = _previous;
}

Scene& Scene::Current() {
    if (!g_current) throw std::logic_error("no scene is running");
    return *g_current;
}

bool Scene::HasCurrent() { return g_current != nullptr; }

void Scene::SetScreenSize(Vector2 size) {
    _screenSize = size;
    // The root has no parent for its anchors to span, so sizeDelta is its whole size.
    _root->transform().SetSizeDelta(size);
}

std::uint64_t Scene::Version() { return g_version; }
void Scene::MarkChanged() { ++g_version; }

void Scene::QueueDestroy(GameObject& obj) { _destroyQueue.emplace_back(&obj); }

void Scene::RunInput() {
    if (_backPending || !_taps.empty()) Runtime::Current().RequestFrame();
    // The flag holds until the next RunInput or ConsumeBack.
    _backThisFrame = _backPending;
    _backPending = false;
    _keysThisFrame = std::exchange(_keysPending, 0u);
    // Moved out first, so a tap queued from OnTap waits for the next frame instead of changing the
    // list being looped over.
    const auto taps = std::move(_taps);
    _taps.clear();
    // Each target is looked up at its turn, so a later tap sees what earlier ones changed.
    for (const Vector2 point : taps)
        if (Selectable* target = TapTargetAt(point)) target->OnTap();
}

void Scene::UpdateTree(GameObject& o) {
    if (!o.ActiveSelf()) return;
    const auto& components = o.Components();
    // Indexing with a fresh size survives an Update that adds components; a range loop's iterators
    // could be left dangling. The children loop below relies on the same.
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->RunUpdate();
    const auto& children = o.Children();
    for (std::size_t i = 0; i < children.size(); ++i)
        UpdateTree(*children[i]);
}

void Scene::RunUpdate() {
    UpdateTree(*_root);
    // Layout comes after all updates, so it works from this frame's values.
    RunLayout();
}

void Scene::RunLayout() {
    for (std::size_t i = 0; i < _layouts.size(); ++i)
        if (HorizontalLayoutGroup* group = _layouts[i].Get()) group->Rebuild();
}

void Scene::RunDestroys() {
    // Destroying an object may queue more, and those go in the same stage. Each Ref is resolved
    // only at its turn, as an earlier destroy may have taken that object along.
    while (!_destroyQueue.empty()) {
        const auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (const auto& ref : queue)
            if (GameObject* obj = ref.Get()) obj->RunDestroy();
    }
    // A frame that changed the scene may set off more (layout, followers): run the next one too.
    if (g_version != _frameEndVersion) {
        // Frames keep being requested until one ends with the version unchanged.
        _frameEndVersion = g_version;
        Runtime::Current().RequestFrame();
    }
}

void Scene::BroadcastApplicationPause(bool paused) {
    // Collected up front because a handler may alter the tree; liveness is checked again before
    // each call, since an earlier handler may have disabled or destroyed the component.
    std::vector<Ref<Component>> live;
    _root->ForEachComponentDeep([&](Component& c) {
        if (c.IsLive()) live.emplace_back(&c);
    });
    for (const auto& ref : live)
        if (Component* c = ref.Get(); c && c->IsLive()) c->OnApplicationPause(paused);
    ApplicationPaused.Raise(paused);
}

namespace {
// Walks one layer's subtree in draw order; override-sorted canvases below start layers
// of their own and are skipped here.
void WalkLayer(const GameObject& o, float alpha, bool blocks, bool isLayerRoot, std::vector<Node>& out) {
    if (!o.ActiveSelf() || o.IsDestroying()) return;
    const Parts parts = PartsOf(o);
    // The layer's own root must pass this test, or its layer would come out empty.
    if (!isLayerRoot && StartsLayer(parts)) return;
    if (parts.group) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. One group that does not block turns
        // blocking off for its whole subtree.
        alpha *= parts.group->Alpha();
        blocks = blocks && parts.group->BlocksRaycasts();
    }
    // Parents go in before children, so children and later siblings are drawn in front.
    out.push_back({&o, alpha, blocks});
    for (const auto& child : o.Children())
        WalkLayer(*child, alpha, blocks, false, out);
}
} // namespace

void Scene::CollectLayers(std::vector<Layer>& layers) const {
    layers.push_back({0, 0, _root.get(), 1, true});
    std::function<void(const GameObject&, float, bool)> find = [&](const GameObject& o, float alpha,
                                                                   bool blocks) {
        if (!o.ActiveSelf() || o.IsDestroying()) return;
        const Parts parts = PartsOf(o);
        // Stored before this object's own group is applied, because WalkLayer applies that group
        // when it starts at the layer's root; doing both would turn 0.5 into 0.25.
        if (&o != _root.get() && StartsLayer(parts))
            layers.push_back({parts.canvas->SortingOrder(), layers.size(), &o, alpha, blocks});
        if (parts.group) {
            alpha *= parts.group->Alpha();
            blocks = blocks && parts.group->BlocksRaycasts();
        }
        for (const auto& child : o.Children())
            find(*child, alpha, blocks);
    };
    find(*_root, 1, true);
    // Stability keeps tree order among equals: the root's 0 followed by 5, -1, 5 sorts to -1, 0,
    // 5, 5, with the negative layer behind the root's.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.order < b.order; });
}

void Scene::VisitDrawables(const std::function<void(const DrawItem&)>& visit) const {
    std::vector<Layer> layers;
    CollectLayers(layers);
    std::vector<Node> nodes;
    for (const Layer& layer : layers)
        WalkLayer(*layer.root, layer.alpha, layer.blocks, true, nodes);
    for (const Node& n : nodes) {
        if (n.alpha <= 0) continue;
        // An object's graphics share one item; of two live images, the later is kept.
        DrawItem item{n.object, n.alpha, nullptr, nullptr, nullptr};
        for (const auto& c : n.object->Components()) {
            if (!c->IsLive()) continue;
            if (auto* image = dynamic_cast<const Image*>(c.get()))
                item.image = image;
            else if (auto* text = dynamic_cast<const Text*>(c.get()))
                item.text = text;
            else if (auto* particles = dynamic_cast<const ParticleEffect*>(c.get()))
                item.particles = particles;
        }
        if (item.image || item.text || item.particles) visit(item);
    }
}

GameObject* Scene::RaycastAt(Vector2 screenPoint) const {
    std::vector<Layer> layers;
    CollectLayers(layers);
    std::vector<Node> nodes;
    for (const Layer& layer : layers)
        WalkLayer(*layer.root, layer.alpha, layer.blocks, true, nodes);
    // Reverse draw order makes the first match the front-most. Alpha is not consulted, so a group
    // at alpha 0 still catches taps while it blocks raycasts.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->blocks) continue;
        for (const auto& c : it->object->Components()) {
            auto* graphic = dynamic_cast<const Graphic*>(c.get());
            if (graphic && graphic->IsLive() && graphic->RaycastTarget() &&
                it->object->transform().ContainsScreenPoint(screenPoint))
                return const_cast<GameObject*>(it->object);
        }
    }
    return nullptr;
}

Selectable* Scene::TapTargetAt(Vector2 screenPoint) const {
    GameObject* hit = RaycastAt(screenPoint);
    if (!hit) return nullptr;
    for (GameObject* o = hit; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsLive())
                return s->IsInteractableInHierarchy() ? s : nullptr;
    return nullptr;
}

} // namespace Engine
