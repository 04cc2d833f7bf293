/*
 * Keeps the object tree and the liveness of its components in step. Parents own their children
 * through unique_ptr, with a raw pointer back up. Activating, adopting, detaching and destroying
 * all end up in SyncSubtree, which works out whether each object is live and passes that to its
 * components, where user callbacks run. Those callbacks may change the tree, so loops that run
 * them go by index and state is read again afterwards.
 */
#include "engine/Scene/GameObject.h"

#include "engine/Core/Log.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"

#include <algorithm>

namespace Engine {

// Leaves _transform null; Instantiate uses this and fills it from the cloned components.
GameObject::GameObject(std::string name, NoTransform) : _name(std::move(name)) {}

// The RectTransform goes in first, so _transform is set before other components arrive. Nothing
// wakes here, as a new object has no parent and is not the scene root.
GameObject::GameObject(std::string name) : _name(std::move(name)) { AddComponent<RectTransform>(); }

GameObject::~GameObject() = default;

std::unique_ptr<GameObject> GameObject::Make(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    if (!parent) parent = &Scene::Current().Root();
    return parent->AddChild(std::move(name));
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

// Stricter than ActiveInHierarchy: the chain must also end at the scene root, so an active but
// detached tree is not live.
bool GameObject::IsLive() const {
    const GameObject* o = this;
    for (;; o = o->_parent) {
        if (!o->_activeSelf || o->_destroying) return false;
        if (!o->_parent) break;
    }
    return o->_sceneRoot;
}

// Under an inactive parent this changes only the flag: the subtree stays not live and no callback
// runs until the parent is activated.
void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Scene::MarkChanged();
    SyncSubtree();
}

// A root passes true for its missing parent; the _sceneRoot test in the overload then keeps
// detached roots from going live.
void GameObject::SyncSubtree() { SyncSubtree(!_parent || _parent->IsLive()); }

void GameObject::SyncSubtree(bool parentLive) {
    bool live = parentLive && _activeSelf && !_destroying && (_parent || _sceneRoot);
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->SyncLive(live);
        // A lifecycle call may have changed this object's state.
        if (live && !IsLive()) return SyncSubtree();
    }
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->SyncSubtree(live);
}

GameObject& GameObject::AddChild(std::string name) {
    return Adopt(std::make_unique<GameObject>(std::move(name)));
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    GameObject& ref = *child;
    child->_parent = this;
    _children.push_back(std::move(child));
    RectTransform::Touch();
    // Comes last because it can run Awake and OnEnable, which must find the child already linked
    // in both directions.
    ref.SyncSubtree();
    return ref;
}

std::unique_ptr<GameObject> GameObject::Detach() {
    if (!_parent) return nullptr;
    auto& siblings = _parent->_children;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Takes ownership out before the erase, which would otherwise delete this object in the middle
    // of its own method.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    RectTransform::Touch();
    SyncSubtree();
    return self;
}

// Goes straight to Adopt rather than through Detach, so liveness is compared once, at the new
// place: a move between two live parents raises neither OnDisable nor OnEnable. The descendant
// check prevents a cycle, which would make the walks up the parent chain endless.
void GameObject::SetParent(GameObject& newParent) {
    if (&newParent == this || newParent.IsDescendantOf(*this)) {
        Log::Error("GameObject \"" + _name + "\" cannot be moved under itself");
        return;
    }
    if (!_parent) {
        Log::Error("GameObject \"" + _name + "\" is a detached root; hand it over with Adopt");
        return;
    }
    if (_parent == &newParent) return SetAsLastSibling();
    auto& siblings = _parent->_children;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    newParent.Adopt(std::move(self));
}

std::size_t GameObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& s = _parent->_children;
    return static_cast<std::size_t>(
        std::find_if(s.begin(), s.end(), [this](const auto& c) { return c.get() == this; }) - s.begin());
}

// The index is the position after the move, and too large a value means last. With siblings A, B,
// C, moving A to 9 clamps to 2: the erase leaves B, C and the insert at 2 gives B, C, A. The
// subtraction cannot wrap, since this object is itself in the list.
void GameObject::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    index = std::min(index, s.size() - 1);
    const std::size_t current = SiblingIndex();
    if (current == index) return;
    auto self = std::move(s[current]);
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(current));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    Scene::MarkChanged();
}

void GameObject::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->_children.size() - 1);
}

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Direct children are all checked before any subtree, so a direct child wins over a deeper object
// of the same name, even one under an earlier sibling.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : _children)
        if (child->_name == name && !child->_destroying) return child.get();
    for (const auto& child : _children)
        if (auto* found = child->FindChild(name)) return found;
    return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = _parent; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

const GameObject& GameObject::Root() const {
    const GameObject* o = this;
    while (o->_parent)
        o = o->_parent;
    return *o;
}

// Ignores active flags, so an inactive object under the scene root still counts.
bool GameObject::InScene() const { return Root()._sceneRoot; }

// The first RectTransform attached becomes the object's transform; a later one is stored as an
// ordinary component. On a live object Awake and OnEnable run in here, before AddComponent returns
// to its caller.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref._gameObject = this;
    if (!_transform)
        if (auto* rt = dynamic_cast<RectTransform*>(&ref)) _transform = rt;
    _components.push_back(std::move(component));
    Scene::MarkChanged();
    ref.SyncLive(IsLive());
}

void GameObject::ForEachComponentDeep(const std::function<void(Component&)>& f) {
    for (std::size_t i = 0; i < _components.size(); ++i)
        f(*_components[i]);
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->ForEachComponentDeep(f);
}

// Setting _destroying first makes the sync below see the whole subtree as not live, so OnDisable
// has run throughout before the first OnDestroy. With a parent, the closing Detach drops the
// returned owner and frees this object, so callers must not touch it afterwards.
void GameObject::RunDestroy() {
    _destroying = true;
    SyncSubtree(); // OnDisable for the live components below
    ForEachComponentDeep([](Component& c) { c.RunDestroy(); });
    // Objects expire only after every component below has finished OnDestroy.
    std::function<void(GameObject&)> expire = [&](GameObject& o) {
        o._destroying = true;
        o.ExpireLife();
        for (auto& c : o._children)
            expire(*c);
    };
    expire(*this);
    Scene::MarkChanged();
    // Dropping the detached subtree frees it; a detached root belongs to its owner.
    if (_parent) Detach();
}

// Objects in the scene are only queued, so code still running on them can finish; detached ones
// are destroyed at once. The two flags make a repeated call harmless. A detached root stays
// allocated until its owner releases it, while a detached child is freed here.
void Destroy(GameObject& obj) {
    if (obj._destroyQueued || obj._destroying) return;
    if (obj._sceneRoot) {
        Log::Error("The scene root cannot be destroyed");
        return;
    }
    if (Scene::HasCurrent() && obj.InScene()) {
        obj._destroyQueued = true;
        Scene::Current().QueueDestroy(obj);
        return;
    }
    obj.RunDestroy();
}

void Destroy(GameObject* obj) {
    if (obj) Destroy(*obj);
}

} // namespace Engine
