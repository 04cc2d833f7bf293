/*
 * Stands in for the services the menu windows call, keeping all state in public fields that a test
 * sets before an action and reads after it. The main manager owns the levels manager and returns
 * it by reference, so window and test work on the same object. An interstitial has no timing of
 * its own: its closing callback is held until the test calls CloseAdvert, which allows checks
 * while the advert is still up.
 */
#pragma once
#include "framework/Ads/IAdPlacements.h"
#include "framework/AppData/AppData.h"
#include "framework/GameplayStrategy/Levels/ILevelsManager.h"
#include "framework/MainManager/MainManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A levels manager that keeps its state in memory and counts the starts.
class FakeLevelsManager final : public VxCore::GameplayStrategy::Levels::ILevelsManager {
public:
    void Init() override {}
    void StartTutor() override { ++tutorStarts; }
    void StartLevel() override { ++levelStarts; }
    void IncreaseLevel() override { ++index; }
    int GetCurrentLangLevelIndex() override { return index; }
    void SetCurrentLangLevelIndex(int value) override { index = value; }
    std::vector<std::string> GetAvailableContentLanguages() override { return languages; }
    std::string GetContentLanguage() override { return language; }
    void SetContentLanguage(const std::string& lang) override { language = lang; }

    int index = 0;
    int tutorStarts = 0;
    int levelStarts = 0;
    std::vector<std::string> languages{"en"};
    std::string language = "en";
};

class FakeMainManager final : public VxCore::MainManager {
public:
    // The levels manager is a plain member, so a clone gets its own copy of it, and later changes
    // to one don't show in the other.
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<FakeMainManager>(*this);
    }
    VxCore::GameplayStrategy::Levels::ILevelsManager& LevelsManager() override { return levels; }
    std::map<std::string, std::variant<int, std::string>> RemoteDefaults() const override { return {}; }
    FakeLevelsManager levels;
};

// Interstitials that stay on screen until the test closes them; none at all with NoAds set.
class ScriptedAdPlacements final : public VxCore::Ads::IAdPlacements {
public:
    void SetRemoteParameters(int, int, const std::string&) override {}
    void ShowInterstitialIfAllowed(VxCore::Ads::InterstitialPlacement placement,
                                   std::function<void()> closeCallback) override {
        // Recorded before the NoAds check, so a request counts even when no advert appears.
        placements.push_back(placement);
        if (VxCore::AppData::NoAds) {
            if (closeCallback) closeCallback();
            return;
        }
        // There is one slot: a second request before CloseAdvert replaces the first callback,
        // which then never runs.
        showing = std::move(closeCallback);
    }
    void ShowRewardedVideo(VxCore::Ads::RewardedVideoPlacement, std::function<void()>,
                           std::function<void(bool)> closeCallback) override {
        // The first callback is ignored and closing is reported at once with false, so a caller
        // gets its answer within the call.
        if (closeCallback) closeCallback(false);
    }
    bool RewardedVideoAvailable() override { return false; }
    void UpdateBannerState(bool) override {}

    void CloseAdvert() {
        // The slot is emptied before the callback runs. A callback that asks for another
        // interstitial can then fill it without being wiped, and a second CloseAdvert does
        // nothing.
        auto callback = std::move(showing);
        showing = {};
        if (callback) callback();
    }

    std::vector<VxCore::Ads::InterstitialPlacement> placements;
    std::function<void()> showing;
};
