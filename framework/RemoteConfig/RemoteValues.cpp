/*
 * Defines the game's remote values as constants and lists them in one table for lookup by key.
 * Integer defaults are plain numbers, while text defaults are functions that run when a default is
 * asked for. A reader uses a constant directly or finds it through FindInt or FindText, which
 * search All.
 */
#include "framework/RemoteConfig/RemoteValues.h"

#include "engine/Io/Settings.h"
#include "framework/RemoteConfig/GameplayRemoteInts.h"

namespace VxCore::RemoteValues {
namespace {
// The content server's base URL without a trailing "/", so a path can follow.
std::string ContentServer() {
    std::string base = Engine::Settings::Current().String("content_server_url");
    // "host//" becomes "host"; an empty setting ends the loop at once.
    while (base.ends_with('/'))
        base.pop_back();
    return base;
}

std::function<std::string()> Fixed(std::string text) {
    return [text = std::move(text)] { return text; };
}

// The setting is read at each call, not when the constants below are built during static
// initialisation, so the settings need not be loaded by then.
std::function<std::string()> FromSetting(std::string key) {
    return [key = std::move(key)] { return Engine::Settings::Current().String(key); };
}

RemoteInt Declared(const GameplayRemoteInts::Declaration& value) {
    return {value.Key, value.Default, value.Min, value.Max};
}

constexpr int Day = 24 * 60 * 60;
using Kind = RemoteText::Kind;
} // namespace

// Parse returns the default without a range check, so it has to lie within the bounds itself; here
// 60 lies in 0..86400.
const RemoteInt AdsInterDelay{"ads_inter_delay", 60, 0, Day};
const RemoteText AdsInterIgnore{"ads_inter_ignore", Fixed("")};
const RemoteInt AdsInterStart{"ads_inter_start", 5, 0, 100000};
const RemoteText ContentUrl{"content_url", [] { return ContentServer() + "/storage/images/"; },
                            Kind::Address};
const RemoteInt CountHint = Declared(GameplayRemoteInts::CountHint);
const RemoteInt CountHintForReward = Declared(GameplayRemoteInts::CountHintForReward);
const RemoteInt CountLives = Declared(GameplayRemoteInts::CountLives);
const RemoteInt LevelsCount{"levels_count", 300, 1, 1000000};
const RemoteText LevelsUrl{"levels_url", [] { return ContentServer() + "/QX/"; }, Kind::Address};
const RemoteText LevelsVersion{"levels_version", Fixed("1.0")};
const RemoteText PrivacyLink{"privacy_link", FromSetting("privacy_url"), Kind::Address};
const RemoteText StartLevels{"start_levels", Fixed("")};
const RemoteText TermsLink{"terms_link", FromSetting("terms_url"), Kind::Address};
// Two repeating stages: 2 hints at 4, 14, 24...; 5 hints at 9, 19, 29...
const RemoteText GiftConfig{"gift_config",
                            Fixed(R"({"stages":[{"l":4,"p":10,"t":0,"c":2},{"l":9,"p":10,"t":0,"c":5}]})")};

const std::vector<const RemoteValue*>& All() {
    // A value left out of this table still works through its constant, but FindInt and FindText do
    // not find it.
    static const std::vector<const RemoteValue*> all = {
        &AdsInterDelay,      &AdsInterIgnore, &AdsInterStart, &ContentUrl, &CountHint,
        &CountHintForReward, &CountLives,     &LevelsCount,   &LevelsUrl,  &LevelsVersion,
        &PrivacyLink,        &StartLevels,    &TermsLink,     &GiftConfig};
    return all;
}

const RemoteInt* FindInt(std::string_view key) {
    // The cast gives null when the key belongs to a text value, so FindInt("levels_url") is null
    // although the key is declared.
    for (const auto* value : All())
        if (value->Key() == key) return dynamic_cast<const RemoteInt*>(value);
    return nullptr;
}

const RemoteText* FindText(std::string_view key) {
    for (const auto* value : All())
        if (value->Key() == key) return dynamic_cast<const RemoteText*>(value);
    return nullptr;
}

} // namespace VxCore::RemoteValues
