#pragma once
#include "engine/Scene/Component.h"
#include "framework/AppData/GiftStageData.h"
#include "framework/Gifts/GiftConfig.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Engine {
struct Sprite;
}

namespace VxCore::Gifts {

// Works out the gift bar from the total number of completed levels (AppData.TotalLevelIndex),
// keeps the stage in progress in the player data and grants its hints.
class GiftManager : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<GiftManager>(*this); }

    void Init(bool enable) { Enabled = enable; }
    // An empty text keeps the present configuration; an invalid one leaves none (logged).
    void SetConfig(const std::string& json);

    // (done, length) of the bar, or (0, 0) when no bar is to be shown.
    std::pair<int, int> GetGiftProgress();
    // (award type, award count) of the current stage, or (0, 0).
    std::pair<int, int> GetAward() const;
    // Grants the current award and moves to the next stage.
    void CollectAward();
    // Grants the current award when its milestone has been reached and no win window will hand it
    // over (it was left before its gift step, or never opened); true when granted.
    bool CollectDueAward();
    virtual std::shared_ptr<const Engine::Sprite> GetAwardIconByType(int type) const;
    // The stage after the total level counter, stored in the player data and kept.
    GiftStageData InitializeNextGiftStageData();

    // The stage in memory is read again from the player data at the next request.
    void ForgetStage() { _giftStageData.reset(); }
    bool HasConfig() const { return _giftConfig.has_value(); }
    void SetHintSprite(std::shared_ptr<const Engine::Sprite> sprite) { _hintSprite = std::move(sprite); }

    bool Enabled = false;

private:
    bool IsActive() const { return Enabled && _giftConfig.has_value(); }
    bool HasStage() const { return _giftStageData && !_giftStageData->IsEmpty(); }
    // The stored stage, or a new one when none is stored; false when there is none to show.
    bool LoadStage();

    std::optional<GiftConfig> _giftConfig;
    std::optional<GiftStageData> _giftStageData;
    std::shared_ptr<const Engine::Sprite> _hintSprite;
    bool _duplicateMilestoneReported = false;
};

} // namespace VxCore::Gifts
