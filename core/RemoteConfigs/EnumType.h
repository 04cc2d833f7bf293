#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Modules::Core::Scripts::RemoteConfigs {

// What an enum field's parser needs of an enumeration: its member names and values, and how to
// box a value as the field's own type (C++ enums carry no names at run time).
class EnumType {
public:
    template <typename E> static EnumType Of(std::initializer_list<std::pair<const char*, E>> members) {
        EnumType type;
        for (const auto& [name, value] : members)
            type._members.emplace_back(name, static_cast<std::int64_t>(value));
        type._box = [](std::int64_t v) { return std::any(static_cast<E>(v)); };
        type._unbox = [](const std::any& v) { return static_cast<std::int64_t>(std::any_cast<E>(v)); };
        return type;
    }

    std::optional<std::int64_t> ValueOf(std::string_view name) const;
    bool IsDefined(std::int64_t value) const;
    std::any Box(std::int64_t value) const { return _box(value); }
    std::int64_t Unbox(const std::any& value) const { return _unbox(value); }

private:
    std::vector<std::pair<std::string, std::int64_t>> _members;
    std::function<std::any(std::int64_t)> _box;
    std::function<std::int64_t(const std::any&)> _unbox;
};

} // namespace Modules::Core::Scripts::RemoteConfigs
