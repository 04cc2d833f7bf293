/*
 * Stands in for the gameplay environment and its two counter views. Code under test asks the
 * environment questions, which are answered from public fields, and asks it to show things, which
 * appends a line to one shared log so that order can be checked across calls. Dialog and video
 * callbacks are stored for the test to run later, while interstitials and view animations finish
 * inside the call.
 */
#pragma once
#include "framework/GameplayStrategy/DefaultGameplayEnvironment.h"
#include "framework/GameplayStrategy/IHintsView.h"
#include "framework/GameplayStrategy/ILivesView.h"

#include <map>
#include <string>
#include <vector>

namespace VxCore::GameplayStrategy::Testing {

// Steerable environment: video and connectivity switches, remote values, and the dialogs'
// callbacks kept so a test can press their buttons.
class FakeGameplayEnvironment : public DefaultGameplayEnvironment {
public:
    bool VideoAvailable = false;
    bool Online = false;
    std::map<std::string, std::int32_t> RemoteInts;
    std::vector<std::string> Log;

    std::function<void()> RewardCallback;
    // Both dialogs store into Restart, so opening a second dialog replaces the first one's
    // callback.
    std::function<void()> GetLife, Restart, Close;
    std::function<void(Engine::Object*)> ClosedAfterGettingLife;

    bool RewardedVideoAvailable() override { return VideoAvailable; }
    bool IsOnline() override { return Online; }
    // A key missing from RemoteInts falls back to the inherited default, so a test sets just the
    // values it cares about. A stored 0 counts as set and is returned.
    std::int32_t GetRemoteInt(const std::string& key) override {
        const auto it = RemoteInts.find(key);
        return it != RemoteInts.end() ? it->second : DefaultRemoteInt(key);
    }
    // The reward waits in RewardCallback until the test calls it. The third callback is dropped,
    // so a video closed without a reward cannot be played out here.
    void ShowRewardedVideo(const std::string& placement, std::function<void()> reward,
                           std::function<void(bool)>) override {
        Log.push_back("video " + placement);
        RewardCallback = std::move(reward);
    }
    // The closed callback runs before this returns, so whatever it logs comes right after the
    // interstitial entry.
    void ShowInterstitialIfAllowed(const std::string& placement, std::function<void()> closed) override {
        Log.push_back("interstitial " + placement);
        if (closed) closed();
    }
    void ShowExtraLifeDialog(std::function<void()> getLife, std::function<void(Engine::Object*)> closedAfter,
                             std::function<void()> restart) override {
        Log.push_back("ExtraLifeDialog");
        GetLife = std::move(getLife);
        ClosedAfterGettingLife = std::move(closedAfter);
        Restart = std::move(restart);
    }
    void ShowLoseDialog(std::function<void()> restart, std::function<void()> close) override {
        Log.push_back("LoseDialog");
        Restart = std::move(restart);
        Close = std::move(close);
    }
    void ShowMainWindow() override { Log.push_back("MainWindow"); }
    void IncreaseLevel() override {
        Log.push_back("IncreaseLevel");
        DefaultGameplayEnvironment::IncreaseLevel();
    }
};

// Views that record what they were told, with animations completing at once.
class FakeLivesView : public Engine::Object, public ILivesView {
public:
    // Starts at -1 so that a view never given a count differs from one told to show 0.
    std::int32_t Shown = -1;
    int SpendAnimations = 0, AddAnimations = 0;
    void SetLives(std::int32_t count) override { Shown = count; }
    void DoSpendLifeAnimation(std::function<void()> callback) override {
        ++SpendAnimations;
        // There is no check for an empty callback: calling an empty std::function throws
        // std::bad_function_call.
        callback();
    }
    void DoAddLifeAnimation(Engine::Object*, std::function<void()> callback) override {
        ++AddAnimations;
        callback();
    }
};

class FakeHintsView : public Engine::Object, public IHintsView {
public:
    std::int32_t Shown = -1;
    // Keeps the count passed to each animation in call order, so a test can check both how many
    // ran and their amounts.
    std::vector<std::int32_t> AddAnimations;
    std::function<void()> Click;
    void SetHints(std::int32_t count) override { Shown = count; }
    void DoAddHintAnimation(std::int32_t count) override { AddAnimations.push_back(count); }
    void SetButtonClickHandler(std::function<void()> handler) override { Click = std::move(handler); }
};

} // namespace VxCore::GameplayStrategy::Testing
