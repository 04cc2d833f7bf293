#pragma once
#include <string_view>

// The remote integers a level in play reads, with their built-in defaults and accepted ranges.
// RemoteValues declares them from here; the gameplay and its stand-alone environment need nothing
// else of remote configuration.
namespace VxCore::GameplayRemoteInts {

struct Declaration {
    std::string_view Key;
    int Default, Min, Max;
};

inline constexpr Declaration CountHint{"count_hint", 5, 0, 1000};
inline constexpr Declaration CountHintForReward{"count_hint_for_reward", 1, 1, 100};
inline constexpr Declaration CountLives{"count_lives", 3, 1, 100};
inline constexpr Declaration All[] = {CountHint, CountHintForReward, CountLives};

} // namespace VxCore::GameplayRemoteInts
