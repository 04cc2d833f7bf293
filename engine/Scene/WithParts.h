#pragma once
#include "engine/Core/RefFields.h"
#include "engine/Scene/CloneContext.h"

#include <functional>

namespace Engine {

// A component's template references, declared once as the fields of a plain struct P
// (Ref<T>, std::vector<Ref<T>>, or aggregates of them; other fields are plain settings).
// Copying the component copies them, Instantiate remaps every one of them into the copied subtree,
// and templates bind them with SetParts(P{.field = ...}). Stack levels for a class hierarchy:
//   class Base : public WithParts<Component, BaseParts>;  class View : public WithParts<Base, ViewParts>;
// A level reads a lower level's parts as Base::_parts; one whose templates also bind the lower level's
// parts brings that setter in (using Base::SetParts).
// References a component picks up at run time and must not carry into a copy are plain members.
template <typename Base, typename P> class WithParts : public Base {
public:
    using Parts = P;
    using Base::Base;

    void SetParts(const P& parts) { _parts = parts; }

    void RemapReferences(CloneContext& ctx) override {
        Base::RemapReferences(ctx);
        ForEachRef(_parts, [&](auto& ref) { ctx.Remap(ref); });
    }
    void VisitReferences(const std::function<void(const Object*)>& visit) const override {
        Base::VisitReferences(visit);
        ForEachRef(_parts, [&](const auto& ref) { visit(ref.Target()); });
    }

protected:
    P _parts{};
};

// The same for a component whose references are documented public fields: P's fields are the
// component's own (manager.GiftManager).
template <typename Base, typename P> class WithPublicParts : public Base, public P {
public:
    using Base::Base;

    void RemapReferences(CloneContext& ctx) override {
        Base::RemapReferences(ctx);
        ForEachRef(static_cast<P&>(*this), [&](auto& ref) { ctx.Remap(ref); });
    }
    void VisitReferences(const std::function<void(const Object*)>& visit) const override {
        Base::VisitReferences(visit);
        ForEachRef(static_cast<const P&>(*this), [&](const auto& ref) { visit(ref.Target()); });
    }
};

} // namespace Engine
