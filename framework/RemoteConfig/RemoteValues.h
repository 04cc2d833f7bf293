#pragma once
#include "framework/RemoteConfig/RemoteValue.h"

#include <string_view>
#include <vector>

// Every remote value of the game, declared once: key, type, built-in default, parser and range.
// Readers go through these (RemoteValues::CountLives.Get()); the game's RemoteKey names them.
namespace VxCore::RemoteValues {

extern const RemoteInt AdsInterDelay;
extern const RemoteText AdsInterIgnore;
extern const RemoteInt AdsInterStart;
extern const RemoteText ContentUrl;
extern const RemoteInt CountHint;
extern const RemoteInt CountHintForReward;
extern const RemoteInt CountLives;
extern const RemoteInt LevelsCount;
extern const RemoteText LevelsUrl;
extern const RemoteText LevelsVersion;
extern const RemoteText PrivacyLink;
extern const RemoteText StartLevels;
extern const RemoteText TermsLink;
extern const RemoteText GiftConfig;

// In the order of the game's RemoteKey.
const std::vector<const RemoteValue*>& All();
// By key; null for a key that is not declared.
const RemoteInt* FindInt(std::string_view key);
const RemoteText* FindText(std::string_view key);

} // namespace VxCore::RemoteValues
