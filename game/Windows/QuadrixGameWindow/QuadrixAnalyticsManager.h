#pragma once
#include "framework/Analytics/VxAnalyticsManager.h"

#include <cstdint>

namespace Quadrix {

// The puzzle's level events: started or continued, completed, failed, left, each with the
// attempt number of the level.
class QuadrixAnalyticsManager : public VxCore::Analytics::VxAnalyticsManager {
public:
    static constexpr const char* AttemptsCountParameter = "attempts_count";

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<QuadrixAnalyticsManager>(*this);
    }

    // The running analytics manager when it is this game's, else none.
    static QuadrixAnalyticsManager* Instance();

    // "game_start_level" for a new game, "game_continue_level" for a resumed one.
    void SendGameStart(std::int32_t attemptsCount, bool newGame);
    void SendGameFinish(std::int32_t attemptsCount);
    void SendGameFailed(std::int32_t attemptsCount);
    void SendGameExit(std::int32_t attemptsCount);
    // "game_hint_used" with the default parameters.
    void SendHintUsed();
};

} // namespace Quadrix
