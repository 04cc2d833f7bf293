/*
 * Counts a struct's fields at compile time, then unpacks the struct with a structured binding of
 * that many names and passes each bound field to a callback. CountFields finds the number by
 * trying ever longer brace initialisers, AggregateFieldCount holds it per type, and ForEachField
 * picks the one branch whose binding has the same size. The choice is made by if constexpr, so no
 * counting or branching is left at run time.
 */
#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>

namespace Engine {

// Visits every field of a plain aggregate (public fields, no bases) in declaration order, so code
// that must touch each field (copy remapping, checks) is written once for every such struct.
// Up to MaxAggregateFields fields; a larger struct fails to compile.
inline constexpr std::size_t MaxAggregateFields = 32;

namespace AggregateDetail {
// Placeholder that claims to convert to whatever type a field has, so a trial initialiser can be
// written without knowing the fields. The conversion has no body because it is used only inside a
// requires expression, which is never evaluated.
struct AnyField {
    template <typename T> operator T() const;
};

// Adds one placeholder per step for as long as T accepts one more initialiser. For a struct of an
// int and a float, the trials with 1 and 2 placeholders compile, the one with 3 does not, and the
// result is 2.
template <typename T, typename... Fields> constexpr std::size_t CountFields() {
    // Stops the recursion just past the limit: a struct with more than 32 fields yields 33, which
    // trips the static_assert in ForEachField.
    if constexpr (sizeof...(Fields) > MaxAggregateFields)
        return MaxAggregateFields + 1;
    else if constexpr (requires { T{Fields{}..., AnyField{}}; })
        return CountFields<T, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}
} // namespace AggregateDetail

// Const and reference qualifiers are stripped first, so T, const T and T& give the same count.
template <typename T>
inline constexpr std::size_t AggregateFieldCount = AggregateDetail::CountFields<std::remove_cvref_t<T>>();

// Calls visit(field) for each field of aggregate; aggregate may be const.
template <typename Aggregate, typename Visit> void ForEachField(Aggregate& aggregate, Visit&& visit) {
    constexpr std::size_t n = AggregateFieldCount<Aggregate>;
    static_assert(std::is_aggregate_v<std::remove_cv_t<Aggregate>>, "ForEachField needs an aggregate");
    static_assert(n <= MaxAggregateFields, "too many fields for ForEachField");
    // clang-format off
#define QX_FIELDS_CASE(N, ...)                                                                              \
    if constexpr (n == N) {                                                                                \
        auto& [__VA_ARGS__] = aggregate;                                                                   \
        [&](auto&... field) { (visit(field), ...); }(__VA_ARGS__);                                         \
    }
    // An empty struct has nothing to bind and is accepted without a call to visit. In the other
    // cases auto& refers to the original fields, so visit can modify them unless aggregate is
    // const. The name lists go from m to o because n is already the count. Raising
    // MaxAggregateFields needs a new case here as well: a count without one would match no branch
    // and visit nothing.
    if constexpr (n == 0) {
    } else QX_FIELDS_CASE(1, a)
    else QX_FIELDS_CASE(2, a, b)
    else QX_FIELDS_CASE(3, a, b, c)
    else QX_FIELDS_CASE(4, a, b, c, d)
    else QX_FIELDS_CASE(5, a, b, c, d, e)
    else QX_FIELDS_CASE(6, a, b, c, d, e, f)
    else QX_FIELDS_CASE(7, a, b, c, d, e, f, g)
    else QX_FIELDS_CASE(8, a, b, c, d, e, f, g, h)
    else QX_FIELDS_CASE(9, a, b, c, d, e, f, g, h, i)
    else QX_FIELDS_CASE(10, a, b, c, d, e, f, g, h, i, j)
    else QX_FIELDS_CASE(11, a, b, c, d, e, f, g, h, i, j, k)
    else QX_FIELDS_CASE(12, a, b, c, d, e, f, g, h, i, j, k, l)
    else QX_FIELDS_CASE(13, a, b, c, d, e, f, g, h, i, j, k, l, m)
    else QX_FIELDS_CASE(14, a, b, c, d, e, f, g, h, i, j, k, l, m, o)
    else QX_FIELDS_CASE(15, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p)
    else QX_FIELDS_CASE(16, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q)
    else QX_FIELDS_CASE(17, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r)
    else QX_FIELDS_CASE(18, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s)
    else QX_FIELDS_CASE(19, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t)
    else QX_FIELDS_CASE(20, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u)
    else QX_FIELDS_CASE(21, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v)
    else QX_FIELDS_CASE(22, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v, w)
    else QX_FIELDS_CASE(23, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v, w, x)
    else QX_FIELDS_CASE(24, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v, w, x, y)
    else QX_FIELDS_CASE(25, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v, w, x, y, z)
    else QX_FIELDS_CASE(26, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v, w, x, y, z, a2)
    else QX_FIELDS_CASE(27, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v, w, x, y, z, a2, b2)
    else QX_FIELDS_CASE(28, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v, w, x, y, z, a2, b2,
                        c2)
    else QX_FIELDS_CASE(29, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v, w, x, y, z, a2, b2,
                        c2, d2)
    else QX_FIELDS_CASE(30, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v, w, x, y, z, a2, b2,
                        c2, d2, e2)
    else QX_FIELDS_CASE(31, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v, w, x, y, z, a2, b2,
                        c2, d2, e2, f2)
    else QX_FIELDS_CASE(32, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v, w, x, y, z, a2, b2,
                        c2, d2, e2, f2, g2)
#undef QX_FIELDS_CASE
    // clang-format on
}

} // namespace Engine
