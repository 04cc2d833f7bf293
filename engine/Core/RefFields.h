#pragma once
#include "engine/Core/AggregateFields.h"
#include "engine/Core/Ref.h"

#include <type_traits>
#include <vector>

namespace Engine {

namespace RefFieldsDetail {
template <typename T> struct IsRef : std::false_type {};
template <typename T> struct IsRef<Ref<T>> : std::true_type {};
template <typename T> struct IsVector : std::false_type {};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {};
} // namespace RefFieldsDetail

// Calls visit(ref) for every Ref in field: the field itself, the elements of a vector, the fields of a
// plain aggregate (recursively). Anything else holds no reference.
template <typename Field, typename Visit> void ForEachRef(Field& field, Visit&& visit) {
    using Plain = std::remove_cv_t<Field>;
    if constexpr (RefFieldsDetail::IsRef<Plain>::value)
        visit(field);
    else if constexpr (RefFieldsDetail::IsVector<Plain>::value)
        for (auto& element : field)
            ForEachRef(element, visit);
    else if constexpr (std::is_class_v<Plain> && std::is_aggregate_v<Plain>)
        ForEachField(field, [&](auto& member) { ForEachRef(member, visit); });
}

} // namespace Engine
