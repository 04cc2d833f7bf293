/*
 * Compares a copied object tree with its original in two passes over matching positions. The first
 * pass maps each original object and component to its counterpart; the second uses that map to
 * work out where every reference in the copy should point. The map has to be complete before
 * checking starts, because a reference may lead to a part of the tree that is visited later.
 */
#pragma once
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Testing {

// Walks an original subtree and its copy (Instantiate) side by side and lists every template
// reference of the copy that still points into the original, or that pointed into the original and
// does not now point at the corresponding copy ("Path/Component #index").
class ReferenceCheck {
public:
    static std::vector<std::string> Stray(const Engine::GameObject& original,
                                          const Engine::GameObject& copy) {
        ReferenceCheck check;
        check.Pair(original, copy);
        std::vector<std::string> stray;
        check.Verify(original, copy, original.Name(), stray);
        return stray;
    }

private:
    void Pair(const Engine::GameObject& original, const Engine::GameObject& copy) {
        _copyOf[&original] = &copy;
        // Components are matched by index, up to the shorter of the two lists.
        for (std::size_t i = 0; i < original.Components().size() && i < copy.Components().size(); ++i)
            _copyOf[original.Components()[i].get()] = copy.Components()[i].get();
        for (std::size_t i = 0; i < original.ChildCount() && i < copy.ChildCount(); ++i)
            Pair(*original.Children()[i], *copy.Children()[i]);
    }

    void Verify(const Engine::GameObject& original, const Engine::GameObject& copy, const std::string& path,
                std::vector<std::string>& stray) const {
        for (std::size_t i = 0; i < original.Components().size() && i < copy.Components().size(); ++i) {
            // References are compared by position, which relies on both components visiting theirs
            // in the same order.
            std::vector<const Engine::Object*> before, after;
            original.Components()[i]->VisitReferences([&](const Engine::Object* t) { before.push_back(t); });
            copy.Components()[i]->VisitReferences([&](const Engine::Object* t) { after.push_back(t); });
            const std::string where = path + " #" + std::to_string(i);
            // With different counts the positions no longer correspond, so the component gets one
            // entry and its references are not compared.
            if (before.size() != after.size()) {
                stray.push_back(where + ": reference count differs");
                continue;
            }
            for (std::size_t r = 0; r < before.size(); ++r) {
                const auto it = _copyOf.find(before[r]);
                // A target inside the original must have become its counterpart: a reference to
                // child A now leads to the copy of A. A target outside the tree is not in the map
                // and must be unchanged, as must a null one.
                const Engine::Object* expected = it == _copyOf.end() ? before[r] : it->second;
                if (after[r] != expected) stray.push_back(where + ": reference " + std::to_string(r));
            }
        }
        for (std::size_t i = 0; i < original.ChildCount() && i < copy.ChildCount(); ++i)
            Verify(*original.Children()[i], *copy.Children()[i], path + "/" + original.Children()[i]->Name(),
                   stray);
    }

    // Keyed by address and filled by Pair for a single Stray call, during which both trees must
    // stay alive.
    std::unordered_map<const Engine::Object*, const Engine::Object*> _copyOf;
};

} // namespace Testing
