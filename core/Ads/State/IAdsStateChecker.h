#pragma once
#include <string>

namespace Ostrel::Core::Ads::State {

// Guards rewarded videos: one at a time, and a short pause after each.
class IAdsStateChecker {
public:
    virtual ~IAdsStateChecker() = default;
    virtual void SetIsUnderShowing(bool value) = 0;
    virtual bool IsAdsAvailable(const std::string& placement) = 0;
    // The flow of a rewarded video has ended.
    virtual void RewardVideoCallback() = 0;
    // A video is under showing, or one ended less than the guard time ago.
    virtual bool IsGuarding() const = 0;
};

} // namespace Ostrel::Core::Ads::State
