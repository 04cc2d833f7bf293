#pragma once
#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"

#include <unordered_map>
#include <vector>

namespace Engine {

// Maps every object and component of a copied subtree to its copy, so components can
// point their references at the copies (Component::RemapReferences). References to
// anything outside the copied subtree are left as they are.
class CloneContext {
public:
    void Add(const Object& original, Object& copy) { _map[&original] = &copy; }
    Object* Find(const Object* original) const {
        const auto it = _map.find(original);
        return it == _map.end() ? nullptr : it->second;
    }

    template <typename T> void Remap(Ref<T>& ref) const {
        if (const Object* target = ref.Target())
            if (Object* copy = Find(target)) ref.Rebind(*copy);
    }
    template <typename T> void Remap(std::vector<Ref<T>>& refs) const {
        for (auto& r : refs)
            Remap(r);
    }

private:
    std::unordered_map<const Object*, Object*> _map;
};

} // namespace Engine
